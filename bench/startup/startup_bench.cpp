// Times the start of ZelvoKp, headless: from starting the program of an installed program folder
// to the main window shown and loaded, that is to the line "Main Ok" of the log the program writes
// when started with "LOKI". The folder must hold the program and the delivered files:
//   cmake --install build/release --prefix /tmp/zelvo
//   bench_startup /tmp/zelvo [runs]
// A folder without a company (Zelvo.mdb) is first given the generated one of the benchmarks, with
// ZELVO_BENCH_ENTRIES entries (a million unless set).
// Prints every run, the best and the median, as wall-clock and as the program's CPU time.

#include "company_generator.h"

#include "database/avaus.h"
#include "platform/jet/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <vector>

namespace {

struct Run {
    double wall = -1;  // seconds to "Main Ok"; negative when it never came
    double cpu = 0;    // the program's user and system time until it was stopped
};

double seconds(const timeval& t)
{
    return t.tv_sec + t.tv_usec / 1e6;
}

Run startOnce(const QString& folder)
{
    const QString log = QDir(folder).filePath(QStringLiteral("Loki"));
    QFile::remove(log);
    QProcess program;
    program.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);

    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    Run run;
    QElapsedTimer clock;
    clock.start();
    program.start(QDir(folder).filePath(QStringLiteral("ZelvoKp")), {QStringLiteral("LOKI")});
    if (!program.waitForStarted(10000))
        return run;
    QFile file(log);
    while (clock.elapsed() < 30000 && program.state() == QProcess::Running) {
        if (file.exists() && file.open(QIODevice::ReadOnly)) {
            const bool shown = file.readAll().contains("Main Ok");
            file.close();
            if (shown) {
                run.wall = clock.nsecsElapsed() / 1e9;
                break;
            }
        }
        QThread::usleep(500);
    }
    program.kill();
    program.waitForFinished(10000);
    // The killed program leaves its lock of the folder: a user's start finds none.
    QFile::remove(QDir(folder).filePath(QStringLiteral("ZelvoKp.lock")));
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    run.cpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_stime);
    return run;
}

// The generated company written into the folder, brought to this version's structure so that the
// program opens it without asking; false when it could not be.
bool writeGeneratedCompany(const QString& database)
{
    const int entries = zelvo::bench::benchEntryCount();
    std::printf("writing a generated company of %d entries to %s\n", entries, qPrintable(database));
    std::unique_ptr<zelvo::bench::GeneratedCompany> company = zelvo::bench::generateCompany(entries);
    if (!company->db)
        return false;
    const QString generated = company->db->name();
    const QString current = QDir::currentPath();
    const bool opened = zelvo::bench::openAsProgram(*company);
    zelvo::TietokantaObjektiSulje();
    QDir::setCurrent(current);
    return opened && QFile::copy(generated, database);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_startup <program folder with a company> [runs]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    const QString database = QDir(folder).filePath(QStringLiteral("Zelvo.mdb"));
    if (!QFile::exists(database) && !writeGeneratedCompany(database)) {
        std::fprintf(stderr, "no company could be written to %s\n", qPrintable(database));
        return 1;
    }
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int i = 0; i < runs; ++i) {
        const Run run = startOnce(folder);
        if (run.wall < 0) {
            std::fprintf(stderr, "run %d: the main window was not shown within 30 s\n", i + 1);
            return 1;
        }
        std::printf("run %d: %.3f s, program CPU %.3f s\n", i + 1, run.wall, run.cpu);
        walls.push_back(run.wall);
        cpus.push_back(run.cpu);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    std::printf("start-up to the main window: best %.3f s, median %.3f s (target below 0.5 s); "
                "program CPU best %.3f s, median %.3f s\n",
                walls.front(), walls[walls.size() / 2], cpus.front(), cpus[cpus.size() / 2]);
    return 0;
}
