#pragma once

#include "common/WorkFiles.h"
#include "history/History.h"
#include "printing/DocumentPlan.h"

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class ItemChart;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

// The history pane: a person's analysed tests in date order. At the top a grid counts, per
// report and test, the moderately or severely abnormal items; below, the reports that apply
// to the person and, for the chosen one, a chart per item (its value at each test over the
// item's bands) and a table with the same numbers. Tests never analysed are named and left
// out. It lives as long as the main frame, which hands it the person to show.
class CChildHistory : public QWidget {
    Q_OBJECT

public:
    explicit CChildHistory(QWidget* parent = nullptr);
    ~CChildHistory() override;

    // Reads and shows the person's history, the first report chosen. False when it could not
    // be read (the reason has been shown; the pane then asks to be closed).
    bool ShowPerson(int examerId);
    // Shows one report (its number), read again from the register.
    bool ShowReport(int reportNumber);

    // What "Return" does (the frame shows the persons).
    void SetReturnHandler(std::function<void()> onReturn) { m_onReturn = std::move(onReturn); }

    int ExamerID() const { return m_examerId; }
    int ShownReport() const { return m_shownReport; }
    const hv::History& Shown() const { return m_history; }
    QTableWidget* Grid() const { return m_grid; }
    QListWidget* Reports() const { return m_reports; }
    QTableWidget* Table() const { return m_table; }
    QLabel* Notes() const { return m_notes; }
    const std::vector<std::unique_ptr<ItemChart>>& Charts() const { return m_charts; }

    void OnExport();
    // The history of every report on paper, or as one PDF file, through the document path.
    void OnPrint();
    void OnSavePdf();
    void OnReturn();

signals:
    // A file was written (the exported history).
    void saved(const QString& file);

private:
    void CreateControls();
    // Shows the failure of a read; a person no longer there closes the pane.
    void Refused(const hv::HistoryLoad& load);
    void FillGrid();
    void FillReportList();
    void FillNotes();
    void ShowCharts(const hv::HistoryReport& report);
    void FillTable(const hv::HistoryReport& report);
    void ClearCharts();
    // Reads the history again and writes its pages into a work folder beside a file. False
    // with the reason when they could not be written; with none when the read failed (shown,
    // and the pane closed when the person is gone).
    bool PreparePages(const std::filesystem::path& beside, hv::WorkFolder& work,
                      hv::DocumentPlan& plan, std::string& reason);

    QLabel* m_title = nullptr;
    QLabel* m_notes = nullptr;
    QTableWidget* m_grid = nullptr;
    QListWidget* m_reports = nullptr;
    QWidget* m_chartArea = nullptr;
    QVBoxLayout* m_chartLayout = nullptr;
    QWidget* m_chartHolder = nullptr; // the charts of the report shown
    QTableWidget* m_table = nullptr;
    std::vector<std::unique_ptr<ItemChart>> m_charts;
    int m_examerId = 0;
    int m_shownReport = 0;
    hv::History m_history;
    std::vector<hv::HistoryTest> m_analysed;
    std::function<void()> m_onReturn;
};
