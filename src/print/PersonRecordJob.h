#pragma once

#include "exchange/PersonRecordFolder.h"

#include <QObject>
#include <QPageLayout>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace hv {

class DocumentJob;

// Writes a person's record (exchange/PersonRecordFolder.h) with one whole-test PDF per
// analysed test: the CSV files first, then each test's pages made again from its stored
// values and printed into one document, then the folder put in place. The program's window
// and halvoret-admin both run it. It runs on the thread's event loop: Start returns at once,
// progress tells the steps done, finished tells how it ended. A failed or cancelled job
// leaves neither the target nor its work folder.
class PersonRecordJob : public QObject {
    Q_OBJECT

public:
    PersonRecordJob(std::int32_t examerId, std::filesystem::path target, QPageLayout paper,
                    QObject* parent = nullptr);
    ~PersonRecordJob() override;

    // Writes the CSV files, then goes on in the background; false (finished has been
    // emitted) when it ended at once. A job runs once.
    bool Start();
    // Stops the job; finished follows with Cancelled() true. Nothing when it has ended.
    void Cancel();

    bool IsRunning() const { return m_running; }
    // The steps progress counts to: the files, then one per document. Known after Start.
    int Steps() const { return 1 + static_cast<int>(m_documents.size()); }
    // After a failed end: the sentence for the operator; empty when cancelled.
    const QString& Error() const { return m_error; }
    bool Cancelled() const { return m_cancelled; }
    // After a successful end: the documents written.
    int Documents() const { return static_cast<int>(m_documents.size()); }

signals:
    void progress(int done, int total);
    void finished(bool ok);

private:
    void NextDocument();
    void OnDocumentFinished(bool ok);
    void Fail(const std::string& reason);
    void Finish(bool ok);

    std::int32_t m_examerId;
    std::filesystem::path m_target;
    QPageLayout m_paper;
    PersonRecordFolder m_folder;
    std::vector<std::int32_t> m_documents;
    std::size_t m_next = 0;
    std::unique_ptr<DocumentJob> m_job;
    bool m_started = false;
    bool m_running = false;
    bool m_cancelled = false;
    QString m_error;
};

} // namespace hv
