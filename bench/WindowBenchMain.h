#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

namespace bench {

// The main of a benchmark of windows: off screen unless a platform is named, one
// application for every benchmark of the program.
inline int RunWindowBenchmarks(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
