#pragma once
// A shared library that a feature opens when it is first used, instead of the program linking it:
// the program's start then neither loads nor relocates it, nor the libraries it pulls in. It is
// opened once, by the SONAME the program was built against, and stays open until the program ends.
// The build gives the SONAME and the headers (zelvo_open_at_first_use in cmake/Zelvo.cmake).

#include <mutex>
#include <string>

namespace zelvo::dynlib {

class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname) : soname_(soname) {}
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The library's function of that name with the type F of its declaration in the library's
    // header; nullptr when the library or the function is not there.
    template <typename F>
    F* function(const char* name)
    {
        return reinterpret_cast<F*>(symbol(name));
    }

    // Whether the library and every function asked of it so far were found.
    bool allFound() { return error().empty(); }
    // Why the library or a function of it was not found; empty while everything was.
    std::string error();

private:
    void* symbol(const char* name);

    const char* soname_;
    std::once_flag opened_;
    std::mutex errorLock_;
    void* handle_ = nullptr;
    std::string error_;
};

// The process's one table of a library's functions (a struct as below), filled at the first call,
// when `start`, if given, also readies the library; nullptr when the library, a function of it or
// that start is missing or failed.
template <typename Table>
const Table* functions(bool (*start)(const Table&) = nullptr)
{
    static Table table;
    static const bool ready = table.library.allFound() && (!start || start(table));
    return ready ? &table : nullptr;
}

}  // namespace zelvo::dynlib

// A member of a table of the library's functions: a pointer named and typed as the function's
// declaration in the library's header, found in the table's SharedLibrary member `library`, which
// comes first. A table reads as the calls it replaces:
//   struct Curl {
//       dynlib::SharedLibrary library{ZELVO_SONAME_LIBCURL};
//       ZELVO_LIBRARY_FUNCTION(curl_easy_init);
//   };
//   curl.curl_easy_init();
#define ZELVO_LIBRARY_FUNCTION(name) decltype(&::name) name = library.function<decltype(::name)>(#name)
