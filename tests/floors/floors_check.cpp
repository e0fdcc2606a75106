// Checks the floors of the libraries from the list that CMake writes (floors.txt): fails on any
// cycle among the libraries' direct dependencies and on any source file that includes a header of a
// library its own library does not depend on, directly or through others.
//
//   floors_check <floors.txt> <src folder>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <queue>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Filled by readFloors and only read after that. File paths are kept in canonical form, so a
// header found by resolve can be looked up in owner by its plain text.
struct Floors {
    std::set<std::string> targets;
    std::map<std::string, std::set<std::string>> depends;       // direct, as declared
    std::map<std::string, std::vector<std::string>> sources;    // target → its files
    std::map<std::string, std::string> owner;                    // file → its target
};

// Each line is a kind, a target and the rest: a dependency's name or a file's path. Lines of
// another kind are skipped, and false means only that the file did not open.
bool readFloors(const std::string& path, Floors& floors) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, target, rest;
        words >> kind >> target;
        // The rest of the line is taken whole, so a path with spaces stays in one piece.
        std::getline(words >> std::ws, rest);
        if (kind == "target") {
            floors.targets.insert(target);
        } else if (kind == "depends") {
            floors.depends[target].insert(rest);
        } else if (kind == "source") {
            const std::string file = fs::weakly_canonical(rest).string();
            floors.sources[target].push_back(file);
            floors.owner.emplace(file, target);
        }
    }
    return true;
}

// Follows the dependencies with a stack instead of recursion, and pushes a target only the first
// time it is seen, so a cycle cannot keep it running. The start is not put in the result by
// itself: it appears only when a cycle leads back to it.
std::set<std::string> reachable(const Floors& floors, const std::string& from) {
    std::set<std::string> seen;
    std::vector<std::string> stack{from};
    while (!stack.empty()) {
        const std::string at = stack.back();
        stack.pop_back();
        const auto next = floors.depends.find(at);
        if (next == floors.depends.end()) continue;
        for (const std::string& to : next->second)
            if (seen.insert(to).second) stack.push_back(to);
    }
    return seen;
}

// The shortest way from one target to another along the declared dependencies, both ends included.
std::vector<std::string> shortestPath(const Floors& floors, const std::string& from, const std::string& to) {
    // Holds for each target the one it was reached from and serves as the visited mark too. The
    // start is its own predecessor, so it is not queued again.
    std::map<std::string, std::string> cameFrom;
    std::queue<std::string> queue;
    queue.push(from);
    cameFrom[from] = from;
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop();
        if (at == to) break;
        const auto next = floors.depends.find(at);
        if (next == floors.depends.end()) continue;
        for (const std::string& step : next->second)
            if (cameFrom.emplace(step, at).second) queue.push(step);
    }
    if (!cameFrom.count(to)) return {};
    std::vector<std::string> path{to};
    while (path.back() != from) path.push_back(cameFrom[path.back()]);
    std::reverse(path.begin(), path.end());
    return path;
}

// Each dependency that closes a cycle, written out as the cycle, shortest first.
std::vector<std::string> cycles(const Floors& floors) {
    std::set<std::string> written;
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const auto& [from, tos] : floors.depends) {
        for (const std::string& to : tos) {
            // For the dependency A → B the shortest way back, say B, C, A, makes the ring A, B, C,
            // A; pop_back then drops the repeated end. A target that depends on itself gives a
            // ring of one.
            const std::vector<std::string> back = shortestPath(floors, to, from);
            if (back.empty()) continue;
            std::vector<std::string> ring{from};
            ring.insert(ring.end(), back.begin(), back.end());
            ring.pop_back();
            // One spelling per cycle: start at its smallest name.
            std::rotate(ring.begin(), std::min_element(ring.begin(), ring.end()), ring.end());
            std::string text;
            for (const std::string& name : ring) text += name + " → ";
            text += ring.front();
            // A cycle can turn up once for each of its dependencies; after the rotation the texts
            // are equal and one is kept.
            if (written.insert(text).second) found.emplace_back(ring.size(), text);
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> texts;
    for (const auto& item : found) texts.push_back(item.second);
    return texts;
}

// The libraries that depend on one another, each group written once.
std::vector<std::string> knots(const Floors& floors) {
    std::set<std::string> placed;
    std::vector<std::string> texts;
    for (const std::string& target : floors.targets) {
        if (placed.count(target)) continue;
        std::string text;
        for (const std::string& other : reachable(floors, target)) {
            // Two targets belong together when each reaches the other. Everyone in the group but
            // the heading name goes into placed, so the loop does not write the group again under
            // another name.
            if (other == target || !reachable(floors, other).count(target)) continue;
            placed.insert(other);
            text += ", " + other;
        }
        if (!text.empty()) texts.push_back(target + text);
    }
    return texts;
}

// Works line by line, so an include inside an #if counts whether or not it is compiled. Includes
// in angle brackets are not matched, and a file that does not open gives an empty list.
std::vector<std::string> quotedIncludes(const std::string& file) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> names;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_search(line, match, include)) names.push_back(match[1]);
    return names;
}

// The file an include names: beside the including file first, then from src/.
std::string resolve(const std::string& name, const std::string& includer, const fs::path& src) {
    // The order decides when both places have the name: the file beside the includer wins, as with
    // the preprocessor's quoted includes.
    for (const fs::path& base : {fs::path(includer).parent_path(), src}) {
        const fs::path candidate = base / name;
        if (fs::exists(candidate)) return fs::weakly_canonical(candidate).string();
    }
    return {};
}

// Compares the owner of each included header with everything the including library reaches, then
// gathers the uses so that each pair of libraries gets one text.
std::vector<std::string> undeclaredIncludes(const Floors& floors, const fs::path& src) {
    std::vector<std::string> found;
    for (const auto& [target, files] : floors.sources) {
        const std::set<std::string> below = reachable(floors, target);
        std::map<std::string, std::vector<std::string>> byTarget;
        for (const std::string& file : files) {
            for (const std::string& name : quotedIncludes(file)) {
                const std::string header = resolve(name, file, src);
                const auto owner = floors.owner.find(header);
                // Passed over are headers that no target lists, the library's own ones and those
                // of libraries below it, at whatever depth.
                if (owner == floors.owner.end() || owner->second == target || below.count(owner->second)) continue;
                byTarget[owner->second].push_back(fs::relative(file, src).string() + " → " + name);
            }
        }
        for (const auto& [other, uses] : byTarget) {
            std::string text = target + " includes " + other + ", which it does not depend on:";
            for (const std::string& use : uses) text += "\n    " + use;
            found.push_back(text);
        }
    }
    return found;
}

}  // namespace

// Returns 0 when nothing is found, 1 when there are findings and 2 when the check could not be
// run, so a caller can tell them apart.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: floors_check <floors.txt> <src folder>\n";
        return 2;
    }
    Floors floors;
    // An empty list counts as unreadable; otherwise it would pass with no cycle and no include to
    // report.
    if (!readFloors(argv[1], floors) || floors.targets.empty()) {
        std::cerr << "cannot read the library list " << argv[1] << "\n";
        return 2;
    }
    const std::vector<std::string> rings = cycles(floors);
    const std::vector<std::string> includes = undeclaredIncludes(floors, fs::weakly_canonical(argv[2]));
    if (!rings.empty()) {
        for (const std::string& knot : knots(floors)) std::cout << "Libraries tied together: " << knot << "\n";
        std::cout << "Cycles among the libraries (" << rings.size() << "):\n";
        for (const std::string& ring : rings) std::cout << "  " << ring << "\n";
    }
    if (!includes.empty()) {
        std::cout << "Includes of libraries not depended on (" << includes.size() << "):\n";
        for (const std::string& text : includes) std::cout << "  " << text << "\n";
    }
    if (rings.empty() && includes.empty()) {
        std::cout << floors.targets.size() << " libraries and programs, no cycle, every include declared.\n";
        return 0;
    }
    return 1;
}
