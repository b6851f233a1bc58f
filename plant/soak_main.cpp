// qor-soak: eight workstations on one database for a number of rounds (see soak.h); prints what
// they did and what disagrees. Exit status 1 when anything disagrees.
//   qor-soak ODBC ADMIN_ODBC [--rounds N] [--seed S] [--workstations W] [--check-every K] [--no-prepare]
// ODBC is the workstations' account, ADMIN_ODBC one that prepares the work and reads the books.
#include <QCoreApplication>
#include <QStringList>
#include <clocale>
#include <cstdio>

#include "data/db_error.h"
#include "plant/soak.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: qor-soak ODBC ADMIN_ODBC [--rounds N] [--seed S] [--workstations W] [--check-every K] "
                             "[--no-prepare]\n");
        return 2;
    }
    SoakOptions o;
    o.odbc = args[1];
    o.adminOdbc = args[2];
    bool prepare = true;
    for (int i = 3; i < args.size(); ++i) {
        const QString a = args[i];
        const QString v = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--rounds")) o.rounds = v.toInt(), ++i;
        else if (a == QLatin1String("--seed")) o.seed = v.toUInt(), ++i;
        else if (a == QLatin1String("--workstations")) o.workstations = v.toInt(), ++i;
        else if (a == QLatin1String("--check-every")) o.checkEvery = v.toInt(), ++i;
        else if (a == QLatin1String("--no-prepare")) prepare = false;
        else {
            std::fprintf(stderr, "qor-soak: unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    try {
        if (prepare) prepareSoak(o.adminOdbc);
        std::printf("seed: %u\nworkstations: %d\n", o.seed, o.workstations);
        std::fflush(stdout);
        const SoakResult r = runSoak(o, [](const QString& line) {
            std::printf("  %s\n", qPrintable(line));
            std::fflush(stdout);
        });
        std::printf("rounds: %d\ncommands: %ld\nrefusals: %ld\n", r.rounds, r.commands, r.refusals);
        for (const auto& [text, n] : r.refusalTexts) std::printf("  %5d  %s\n", n, qPrintable(QString(text).replace('\n', ' ')));
        std::printf("violations: %lld\n", static_cast<long long>(r.violations.size()));
        for (const QString& v : r.violations) std::printf("  %s\n", qPrintable(v));
        return r.violations.isEmpty() ? 0 : 1;
    } catch (const DbError& e) {
        std::fprintf(stderr, "qor-soak: %s\n", qPrintable(e.text));
        return 2;
    }
}
