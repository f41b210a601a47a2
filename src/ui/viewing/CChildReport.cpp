#include "ui/viewing/CChildReport.h"

#include "analysis/CReportWriter.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "exchange/RegisterExport.h"
#include "l10n/Translate.h"
#include "print/DocumentJob.h"
#include "printing/DocumentPlan.h"
#include "ui/viewing/CExplorer.h"
#include "ui/viewing/CFullPage.h"
#include "ui/viewing/DocumentPrinting.h"
#include "ui/viewing/ViewingFonts.h"
#include "ui/viewing/ViewingIds.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/ControlLookup.h"
#include "ui/widgets/DrawnText.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/RoleGate.h"
#include "ui/widgets/UiText.h"
#include "ui/widgets/WindowTrail.h"
#include "viewing/ReportArchive.h"
#include "viewing/ReportListing.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>

namespace {

constexpr int kTitlePicture = 139;
constexpr int kTreeIcon = 159;
constexpr int kPageNameRole = Qt::UserRole + 1; // the English name of the page a report opens
constexpr int kCompositeNormal = 216;
constexpr int kCompositeHover = 217;
constexpr int kCompositePressed = 218;

// The bold face of the composite button and the buttons below the browser: a cell 18 pixels
// high.
constexpr int kBoldPixelSize = 15;

// A name as the list draws it: a word wider than room (a long compound in some languages)
// may break between any two of its characters, as a zero-width space after each allows.
QString BreakableName(const QString& name, const QFontMetrics& metrics, int room) {
    QStringList words = name.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (metrics.horizontalAdvance(word) <= room)
            continue;
        QString broken;
        for (const QChar c : word) {
            broken += c;
            if (!c.isHighSurrogate())
                broken += QChar(0x200B);
        }
        word = broken;
    }
    return words.join(QLatin1Char(' '));
}

// Gives each entry of the list the height its name needs when broken into lines at the
// list's width: the view alone would keep one line per entry and cut the rest.
class WrappingDelegate : public QStyledItemDelegate {
public:
    explicit WrappingDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem wrapped(option);
        wrapped.rect = QRect(0, 0, m_view->viewport()->width(), 1);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The room beside the icon, less the margins the style keeps on both sides.
        const int room = m_view->viewport()->width() - option->decorationSize.width() - 16;
        option->text = BreakableName(option->text, option->fontMetrics, room);
    }

private:
    QAbstractItemView* m_view;
};

const QColor kBandBorder(160, 160, 160);
const QColor kBandLight(240, 240, 240);
const QColor kBandDark(200, 200, 200);

} // namespace

CChildReport::CChildReport(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reportPane"));
    setAutoFillBackground(true);
    CreateControls();
}

void CChildReport::CreateControls() {
    m_pFrame = new QFrame(this);
    m_pFrame->setFrameShape(QFrame::Box);
    m_pFrame->setStyleSheet(QStringLiteral("QFrame { color: rgb(160, 160, 160); }"));

    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("reportTitle"));
    m_pTitle->setPixmap(BitmapPicture(kTitlePicture));
    m_pTitle->setScaledContents(true);

    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("reportTree"));
    m_pTree->setAccessibleName(tr("Reports"));
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(false);
    m_pTree->setIconSize({16, 16});
    // A long report name breaks into lines instead of being cut short; the scroll bar keeps
    // its place, so the width the lines are broken at never changes with the list's length.
    m_pTree->setWordWrap(true);
    m_pTree->setTextElideMode(Qt::ElideNone);
    m_pTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pTree->setItemDelegate(new WrappingDelegate(m_pTree));
    connect(m_pTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnCurrentItemChanged(current); });

    m_pComposite = new CBtnIcon(this);
    m_pComposite->setObjectName(QStringLiteral("compositeButton"));
    m_pComposite->setText(tr("Compositive Report"));
    m_pComposite->SetBitmaps(kCompositeNormal, kCompositeHover, kCompositePressed);
    m_pComposite->setFont(BoldFont(font(), kBoldPixelSize));
    connect(m_pComposite, &QAbstractButton::clicked, this, &CChildReport::OnComposite);

    m_pBrowser = new CExplorer(this);
    m_pBrowser->setObjectName(QStringLiteral("browser"));

    AddButton(ctl::view::FullPage, tr("Full Page(&F)"), &CChildReport::OnFullPage);
    AddButton(ctl::view::Print, tr("Print(&P)"), &CChildReport::OnPrint);
    AddButton(ctl::view::SaveReport, tr("Save Report(&S)"), &CChildReport::OnSaveReport);
    AddButton(ctl::view::Return, tr("Return(&R)"), &CChildReport::OnReturn);
    // After the buttons of the page, so they keep their places: the whole test, then its
    // results.
    AddButton(ctl::view::PrintAll, tr("Print All"), &CChildReport::OnPrintAll);
    AddButton(ctl::view::SavePdf, tr("Save PDF"), &CChildReport::OnSavePdf);
    GateButton(AddButton(ctl::view::ExportResults, UiText(hv::texts::kExportResultsButton),
                         &CChildReport::OnExportResults),
               hv::Action::ExportTestResults);

    setTabOrder(m_pTree, m_pComposite);
    setTabOrder(m_pComposite, m_pBrowser);
    setTabOrder(m_pBrowser, m_buttons.front());
}

QPushButton* CChildReport::AddButton(int id, const QString& text, void (CChildReport::*handler)()) {
    auto* button = new QPushButton(text, this);
    TagControl(button, id);
    button->setFont(BoldFont(font(), kBoldPixelSize));
    connect(button, &QPushButton::clicked, this, handler);
    if (!m_buttons.isEmpty())
        setTabOrder(m_buttons.back(), button);
    m_buttons.append(button);
    return button;
}

QPushButton* CChildReport::Button(int id) const {
    return FindControl(m_buttons, id);
}

bool CChildReport::LoadReportList(int measId) {
    m_nMeasID = measId;
    const auto entries = hv::LoadReportList(measId);
    if (!entries)
        return false;
    m_pTree->clear();
    const QIcon icon(IconPicture(kTreeIcon));
    for (const hv::ReportListEntry& entry : *entries) {
        const QString label = QString::fromStdString(entry.label);
        auto* item = new QTreeWidgetItem(m_pTree, {label});
        item->setToolTip(0, label);
        item->setIcon(0, icon);
        item->setData(0, Qt::UserRole, entry.reportNumber);
        item->setData(0, kPageNameRole, QString::fromStdString(entry.pageName));
    }
    m_pTree->setCurrentItem(nullptr);
    m_pTree->setFocus();
    return true;
}

bool CChildReport::ShowTest(int measId) {
    m_pBrowser->SetTrailTest(measId);
    if (LoadReportList(measId)) {
        OnComposite();
        return true;
    }
    m_url = QUrl();
    m_pBrowser->Clear();
    return false;
}

void CChildReport::ShowPage(const QString& pageName) {
    const std::filesystem::path file = hv::PageFile(pageName.toStdString());
    m_url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    m_pBrowser->Navigate(m_url);
}

// A newly chosen report opens its page, named in English whatever the list's language.
void CChildReport::OnCurrentItemChanged(QTreeWidgetItem* current) {
    if (current == nullptr)
        return;
    ShowPage(current->data(0, kPageNameRole).toString());
}

// After the composite page no report is chosen, so choosing any report is a change again.
void CChildReport::OnComposite() {
    ShowPage(QString::fromStdString(hv::CompositePageName()));
    m_pTree->setCurrentItem(nullptr);
    m_pTree->clearSelection();
}

void CChildReport::OnFullPage() {
    CFullPage dialog(this);
    dialog.url = m_url;
    dialog.Browser()->SetTrailTest(m_nMeasID);
    dialog.exec();
}

void CChildReport::OnPrint() {
    m_pBrowser->ExecWB(CExplorer::Print, CExplorer::PromptUser);
}

void CChildReport::OnSaveReport() {
    const QString proposed = FileDialog::OnDesktop(tr("Reports.zip"));
    const QString fileName = FileDialog::getSaveFileName(this, tr("Save report to"), proposed,
                                                         tr("Report archive (*.zip)"));
    if (fileName.isEmpty())
        return;
    const std::filesystem::path archive(fileName.toStdString());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const hv::ReportArchiveResult result =
        hv::SaveReportArchive(archive, std::filesystem::absolute(hv::kReportsFolder));
    QApplication::restoreOverrideCursor();
    const std::string message = hv::ReportArchiveMessage(result, archive);
    if (!message.empty())
        hv::ShowMessage(message);
    if (result.written) {
        RecordInTrail({hv::TrailAction::ReportSaved, std::nullopt, m_nMeasID, std::nullopt, {}});
        emit saved(fileName);
    }
}

// The results of the listed test as a spreadsheet file.
void CChildReport::OnExportResults() {
    if (m_nMeasID == 0 || !ActionAllowed(hv::Action::ExportTestResults))
        return;
    const QString proposed = FileDialog::OnDesktop(tr("Results %1.csv").arg(m_nMeasID));
    const QString fileName =
        FileDialog::getSaveFileName(this, UiText(hv::texts::kExportResultsCaption), proposed,
                                    UiText(hv::texts::kExportFileFilter));
    if (fileName.isEmpty())
        return;
    const hv::ExportOutcome outcome =
        hv::ExportResults(m_nMeasID, std::filesystem::path(fileName.toStdString()));
    if (outcome.written)
        emit saved(fileName);
    else if (!outcome.message.empty())
        hv::ShowMessage(outcome.message);
}

void CChildReport::OnPrintAll() {
    RunWholeTest(ctl::view::PrintAll, &CChildReport::PrintWholeTest);
}

void CChildReport::OnSavePdf() {
    RunWholeTest(ctl::view::SavePdf, &CChildReport::SaveWholeTest);
}

// One whole test's document at a time: a click while one is made or printed is refused.
void CChildReport::RunWholeTest(int id, bool (CChildReport::*work)()) {
    if (m_bDocumentBusy) {
        emit documentFinished(id, false);
        return;
    }
    const QScopedValueRollback busy(m_bDocumentBusy, true);
    const bool done = (this->*work)();
    if (done)
        RecordInTrail({id == ctl::view::PrintAll ? hv::TrailAction::ReportPrinted
                                                 : hv::TrailAction::ReportSavedPdf,
                       std::nullopt,
                       m_nMeasID,
                       std::nullopt,
                       {}});
    emit documentFinished(id, done);
}

namespace {

void ShowFilled(std::string_view text, std::initializer_list<std::string_view> values) {
    hv::ShowMessage(hv::texts::FillText(hv::Tr(text), values));
}

} // namespace

// The composite report and every listed report in one print job.
bool CChildReport::PrintWholeTest() {
    const auto plan = hv::WholeTestPlan(m_nMeasID);
    if (!plan) {
        ShowFilled(hv::texts::kReportsNotPrinted, {hv::texts::kNoReportsListed});
        return false;
    }
    QPrinter& printer = CExplorer::SharedPrinter();
    QPrintDialog dialog(&printer, this);
    if (!CExplorer::RunDialog(dialog))
        return false;
    const PrintOutcome printed = PrintPlan(*plan, printer, this, true);
    if (printed.result == PrintOutcome::Result::Failed)
        ShowFilled(hv::texts::kReportsNotPrinted, {printed.error.toStdString()});
    return printed.result == PrintOutcome::Result::Printed;
}

// The same document as a PDF file, on the paper the printer is set up for.
bool CChildReport::SaveWholeTest() {
    const QString proposed = FileDialog::OnDesktop(tr("Reports of test %1.pdf").arg(m_nMeasID));
    const QString fileName =
        FileDialog::getSaveFileName(this, tr("Save PDF"), proposed, tr("PDF file (*.pdf)"));
    if (fileName.isEmpty())
        return false;
    const auto plan = hv::WholeTestPlan(m_nMeasID);
    if (!plan) {
        ShowFilled(hv::texts::kPdfNotSaved, {fileName.toStdString(), hv::texts::kNoReportsListed});
        return false;
    }
    hv::DocumentJob job(*plan, hv::StationPrintOptions(CExplorer::SharedPrinter().pageLayout()),
                        fileName);
    if (RunDocumentJob(job, this, true)) {
        emit saved(fileName);
        return true;
    }
    if (!job.Cancelled())
        ShowFilled(hv::texts::kPdfNotSaved, {fileName.toStdString(), job.Error().toStdString()});
    return false;
}

void CChildReport::OnReturn() {
    if (m_onReturn)
        m_onReturn();
}

void CChildReport::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int cx = event->size().width();
    const int cy = event->size().height();
    const int buttonWidth = ButtonWidth();
    const ButtonRows rows = ButtonRowsFor(cx, static_cast<int>(m_buttons.size()), buttonWidth);
    m_nBandTop = cy - kButtonBand - (rows.rows - 1) * kButtonRow;
    m_pFrame->setGeometry(5, 5, 210, cy - 10);
    m_pTitle->setGeometry(6, 6, 208, 45);
    m_pTree->setGeometry(6, 51, 208, cy - 108);
    m_pComposite->setGeometry(16, cy - 48, 188, 36);
    m_pBrowser->setGeometry(220, 5, cx - 221, m_nBandTop - 9);
    for (int i = 0; i < m_buttons.size(); ++i) {
        const int row = i / rows.perRow;
        const int column = i % rows.perRow;
        m_buttons[i]->setGeometry(rows.left + column * rows.step,
                                  m_nBandTop + 13 + row * kButtonRow, buttonWidth, 30);
    }
}

int CChildReport::ButtonWidth() const {
    // Every button of the band is as wide as the widest text needs; the English texts fit
    // the buttons as they are.
    return WidestButtonWidth(m_buttons, kButtonWidth);
}

// The buttons stand 160 pixels apart from 260 on (further apart where longer texts make them
// wider). Where the band is too narrow for that, they close up from the band's left edge,
// and where one row cannot hold them all at a small gap, they go on in further rows of about
// equal length, the band growing upwards.
CChildReport::ButtonRows CChildReport::ButtonRowsFor(int width, int count, int buttonWidth) {
    constexpr int kBandLeft = 230;
    constexpr int kRightMargin = 20;
    constexpr int kSmallestGap = 6;
    const ButtonRows roomy{1, 0, 260, std::max(160, buttonWidth + 30)};
    if (count < 2 || roomy.left + (count - 1) * roomy.step + buttonWidth + kRightMargin <= width)
        return {1, std::max(count, 1), roomy.left, roomy.step};
    const int room = std::max(buttonWidth, width - kBandLeft - kRightMargin);
    const int fit = std::clamp((room + kSmallestGap) / (buttonWidth + kSmallestGap), 1, count);
    const int rows = (count + fit - 1) / fit;
    const int perRow = (count + rows - 1) / rows;
    const int step = perRow < 2 ? 0 : std::min(roomy.step, (room - buttonWidth) / (perRow - 1));
    return {rows, perRow, kBandLeft, step};
}

// The band below the browser: a grey border filled with fine alternating lines.
void CChildReport::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int cx = width();
    const int cy = height();
    const int top = m_nBandTop;
    painter.setPen(kBandBorder);
    painter.drawLine(220, top, 220, cy - 6);
    painter.drawLine(cx - 1, top, cx - 1, cy - 6);
    painter.drawLine(221, top, cx - 2, top);
    painter.drawLine(221, cy - 6, cx - 2, cy - 6);
    for (int y = top + 1; y <= cy - 7; y += 2) {
        painter.setPen(kBandLight);
        painter.drawLine(221, y, cx - 2, y);
        if (y + 1 <= cy - 8) {
            painter.setPen(kBandDark);
            painter.drawLine(221, y + 1, cx - 2, y + 1);
        }
    }
}
