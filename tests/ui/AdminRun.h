#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>

// halvoret-admin run as a scheduled job would run it: in the working folder, with nothing
// in its environment but what the test gives it. The test program names the admin program
// (HALVORET_ADMIN_PROGRAM).
struct AdminRun {
    int status = -1;
    QString out;
    QString err;
};

inline AdminRun Admin(const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(std::filesystem::current_path().string()));
    process.start(QStringLiteral(HALVORET_ADMIN_PROGRAM), arguments);
    AdminRun run;
    if (!process.waitForFinished(300000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
