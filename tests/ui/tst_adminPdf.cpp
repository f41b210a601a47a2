#include "AdminRun.h"
#include "PdfText.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "common/OleDate.h"
#include "data/AdoDb.h"
#include "printing/PdfAssembly.h"

#include <QProcess>
#include <QtTest>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

int AddTest() {
    hv::CAdoDb db;
    if (!db.Open() || !db.AddRow("Examer", {{"GroupID", 0},
                                            {"Name", std::string("Ann")},
                                            {"Sex", 0},
                                            {"Birthday", hv::ToOleDate({1979, 5, 4, 0, 0, 0})},
                                            {"Height", std::string("165")},
                                            {"Weight", std::string("60")},
                                            {"Result", std::string("Standard body weight")}}))
        return 0;
    const int examer = db.LastInsertKey();
    if (!db.AddRow("MeasData", {{"ExamerID", examer},
                                {"MeasDate", hv::ToOleDate({2021, 6, 1, 9, 30, 0})},
                                {"MeasValue", std::string("1-2-")}}))
        return 0;
    return db.LastInsertKey();
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int FilesIn(const fs::path& folder) {
    return static_cast<int>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

} // namespace

class TestAdminPdf : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_install = std::make_unique<hv::test::TestInstallation>();
        fs::create_directory("out");
    }
    void cleanup() { m_install.reset(); }

    void writesAWholeTestWithoutADisplayOrEnvironment();
    void aMissingTestWritesNothing();
    void wrongArgumentsAndAMissingFolder();
    void aPersonsRecordHasADocumentPerAnalysedTest();

private:
    std::unique_ptr<hv::test::TestInstallation> m_install;
};

void TestAdminPdf::writesAWholeTestWithoutADisplayOrEnvironment() {
    QVERIFY(hv::CAdoDb().Open());
    const int meas = AddTest();
    QVERIFY(meas != 0);
    std::ofstream("out/test.pdf") << "an earlier file";

    const AdminRun first =
        Admin({QStringLiteral("pdf"), QString::number(meas), QStringLiteral("out/test.pdf")});
    QVERIFY2(first.status == 0, qPrintable(first.err));
    const int pages = hv::PdfPageCount("out/test.pdf");
    QVERIFY(pages > 30);
    QCOMPARE(first.out, QStringLiteral("wrote out/test.pdf (%1 pages)\n").arg(pages));
    QCOMPARE(first.err, QString());
    QCOMPARE(FilesIn("out"), 1);
    QVERIFY(fs::exists("Reports/00-Compositive Report.htm"));
    const std::string text = hv::test::PdfText("out/test.pdf");
    QVERIFY(text.find("Page 1 of " + std::to_string(pages)) != std::string::npos);
    QVERIFY(text.find("Page " + std::to_string(pages) + " of " + std::to_string(pages)) !=
            std::string::npos);
    QVERIFY(text.find("Comprehensive Report Card") != std::string::npos);

    // Made again: the test's stored values are read back, so the document says the same.
    const AdminRun second =
        Admin({QStringLiteral("pdf"), QString::number(meas), QStringLiteral("out/again.pdf")});
    QVERIFY2(second.status == 0, qPrintable(second.err));
    QCOMPARE(hv::test::PdfText("out/again.pdf"), text);
}

void TestAdminPdf::aMissingTestWritesNothing() {
    std::ofstream("out/test.pdf") << "an earlier file";
    const AdminRun run =
        Admin({QStringLiteral("pdf"), QStringLiteral("999"), QStringLiteral("out/test.pdf")});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err,
             QStringLiteral("There is no test 999 in the database, so no report was made.\n"));
    QCOMPARE(run.out, QString());
    QCOMPARE(Bytes("out/test.pdf"), std::string("an earlier file"));
    QCOMPARE(FilesIn("out"), 1);
    QCOMPARE(FilesIn("Reports"), 0);
}

void TestAdminPdf::wrongArgumentsAndAMissingFolder() {
    const QString usage = QStringLiteral("usage: halvoret-admin pdf MEASID FILE.pdf\n");
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("pdf")},
          QStringList{QStringLiteral("pdf"), QStringLiteral("1")},
          QStringList{QStringLiteral("pdf"), QStringLiteral("x1"), QStringLiteral("a.pdf")},
          QStringList{QStringLiteral("pdf"), QStringLiteral("1"), QStringLiteral("a.pdf"),
                      QStringLiteral("b.pdf")}}) {
        const AdminRun run = Admin(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, usage);
    }
    const int meas = AddTest();
    const AdminRun run =
        Admin({QStringLiteral("pdf"), QString::number(meas), QStringLiteral("gone/test.pdf")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("halvoret-admin: The PDF file was not saved to "
                                               "gone/test.pdf: the pages could not be put "
                                               "together (")),
             qPrintable(run.err));
    QVERIFY(!fs::exists("gone"));
}

void TestAdminPdf::aPersonsRecordHasADocumentPerAnalysedTest() {
    const int analysed = AddTest();
    QVERIFY(analysed != 0);
    QCOMPARE(Admin({QStringLiteral("analyze"), QString::number(analysed)}).status, 0);
    hv::CAdoDb db;
    QVERIFY(db.Open() &&
            db.OpenRecordset("SELECT ExamerID FROM MeasData WHERE MeasID=?", {analysed}));
    const int examer = db.GetLong("ExamerID");
    db.CloseRecordset();
    QVERIFY(db.AddRow("MeasData", {{"ExamerID", examer},
                                   {"MeasDate", hv::ToOleDate({2021, 7, 1, 8, 0, 0})},
                                   {"MeasValue", std::string("1-2-")}}));
    const int unanalysed = db.LastInsertKey();

    const AdminRun run = Admin(
        {QStringLiteral("person-record"), QString::number(examer), QStringLiteral("out/Ann")});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("The person's record was written to out/Ann.\n"));
    QCOMPARE(run.err, QString());
    QVERIFY(hv::PdfPageCount("out/Ann/test-" + std::to_string(analysed) + ".pdf") > 30);
    QVERIFY(!fs::exists("out/Ann/test-" + std::to_string(unanalysed) + ".pdf"));
    QCOMPARE(FilesIn("out/Ann"), 7);
    QCOMPARE(FilesIn("out"), 1);
}

QTEST_GUILESS_MAIN(TestAdminPdf)
#include "tst_adminPdf.moc"
