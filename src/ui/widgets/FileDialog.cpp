/*
 * Wraps QFileDialog's static dialogs so tests can answer them. Every call first records its
 * caption, path, filter and options as the last request. It then takes the oldest queued answer,
 * if any, and returns it without showing anything; only with an empty queue does the real dialog
 * open. The queue and the last request are function-local statics shared by all three dialog
 * kinds.
 */
#include "ui/widgets/FileDialog.h"

#include <QDir>
#include <QStandardPaths>

namespace {

std::deque<QString>& NextFileNames() {
    static std::deque<QString> next;
    return next;
}

FileDialog::Request& LastRequest() {
    static FileDialog::Request last;
    return last;
}

} // namespace

std::optional<QString> FileDialog::TakeNextFileName(const Request& request) {
    // The request is recorded before the queue is checked, so lastRequest also describes a real
    // dialog that was shown.
    LastRequest() = request;
    std::deque<QString>& names = NextFileNames();
    if (names.empty())
        return std::nullopt;
    // Answers come out first in, first out: names set as A then B answer the first and second
    // dialogs.
    QString next = names.front();
    names.pop_front();
    return next;
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                    const QString& filter, QFileDialog::Options options) {
    if (const auto next = TakeNextFileName({caption, path, filter, options}))
        return *next;
    // No selected-filter out value is asked for.
    return QFileDialog::getSaveFileName(parent, caption, path, filter, nullptr, options);
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& path,
                                    const QString& filter, QFileDialog::Options options) {
    if (const auto next = TakeNextFileName({caption, path, filter, options}))
        return *next;
    return QFileDialog::getOpenFileName(parent, caption, path, filter, nullptr, options);
}

QString FileDialog::getExistingDirectory(QWidget* parent, const QString& caption,
                                         const QString& path) {
    // A folder request is recorded with an empty filter and ShowDirsOnly, which a test can check
    // through lastRequest.
    const QFileDialog::Options options = QFileDialog::ShowDirsOnly;
    if (const auto next = TakeNextFileName({caption, path, QString(), options}))
        return *next;
    return QFileDialog::getExistingDirectory(parent, caption, path, options);
}

void FileDialog::setNextFileName(const QString& fileName) {
    NextFileNames().push_back(fileName);
}

const FileDialog::Request& FileDialog::lastRequest() {
    return LastRequest();
}

QString FileDialog::OnDesktop(const QString& fileName) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
        .filePath(fileName);
}
