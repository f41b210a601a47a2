#include "StationTranslator.h"
#include "common/Version.h"
#include "common/WorkFiles.h"
#include "ui/app/CPelmoraApp.h"
#include "ui/app/ProgramHelp.h"
#include "ui/app/QuietStart.h"
#include "ui/widgets/UiText.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    // Answered without a display, so the manual page can be made from them at build time.
    if (const std::optional<int> status = AnswerInfoOptions(argc, argv, std::cout))
        return *status;
    // The report views render through Qt WebEngine, which needs shared contexts set before
    // the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    KeepQtNotesQuiet();
    const std::unique_ptr<QApplication> application = MakeApplication(argc, argv);
    // Qt adopts the user's locale; numbers in pages and the database always use a point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Halvoret"));
    QApplication::setApplicationVersion(DataText(hv::ProgramVersion()));
    // The station's language, chosen in Preferences, holds from the start on.
    if (const std::string note = InstallStationLanguage(CatalogueFolder()); !note.empty())
        std::cerr << "halvoret: " << note << '\n';

    // What the program writes holds persons' data: for the owner only. Work that an earlier
    // run left behind is removed first.
    hv::RestrictNewFiles();
    hv::SweepLeftoverWork();
    CPelmoraApp pelmora(CPelmoraApp::ParseOptions(QApplication::arguments()));
    if (!pelmora.InitInstance())
        return EXIT_FAILURE;
    return QApplication::exec();
}
