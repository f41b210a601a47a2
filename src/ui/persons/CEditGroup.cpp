/*
 * Shows the dialog in which a group is created (m_GroupID 0) or renamed and given a remark.
 * LoadEntry fills both fields from the store for a nonzero key. OnSave checks the entry and writes
 * it. After a good write, OnSave puts the group's key in m_GroupID and its name in m_Name, then
 * ends with OK.
 */
#include "ui/persons/CEditGroup.h"

#include "data/MessageSink.h"
#include "persons/PersonRules.h"
#include "persons/PersonStore.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CEditGroup::CEditGroup(QWidget* parent) : LoadingDialog(parent) {
    setObjectName(QStringLiteral("editGroup"));
    setWindowTitle(tr("Group Info"));

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("groupName"));
    m_remarkEdit = new QPlainTextEdit(this);
    m_remarkEdit->setObjectName(QStringLiteral("groupRemark"));
    m_remarkEdit->setTabChangesFocus(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Group &Name:"), m_nameEdit);
    form->addRow(tr("&Remark:"), m_remarkEdit);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(tr("Save(&S)"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setDefault(true);
    QPushButton* exit = buttons->addButton(tr("Exit(&E)"), QDialogButtonBox::RejectRole);
    exit->setObjectName(QStringLiteral("exitButton"));
    // Save is wired to OnSave rather than to the box's accepted signal, so the dialog closes only
    // after the check and the write succeed.
    connect(save, &QPushButton::clicked, this, &CEditGroup::OnSave);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(380, 220);
}

bool CEditGroup::LoadEntry() {
    if (m_GroupID != 0) {
        hv::GroupRecord group;
        // A failed read makes LoadEntry return false; a key no longer stored leaves both fields
        // empty, and saving then writes the group afresh under that key.
        switch (hv::LoadGroup(m_GroupID, group)) {
        case hv::ReadStatus::Failed:
            return false;
        case hv::ReadStatus::Found:
            m_nameEdit->setText(QString::fromStdString(group.name));
            m_remarkEdit->setPlainText(QString::fromStdString(group.description));
            break;
        case hv::ReadStatus::NotFound:
            break;
        }
    }
    m_nameEdit->setFocus();
    return true;
}

void CEditGroup::OnSave() {
    hv::GroupRecord group{m_GroupID, m_nameEdit->text().toStdString(),
                          m_remarkEdit->toPlainText().toStdString()};
    // Whatever the check finds, its message is shown and the focus goes to the name, the only
    // single-line field.
    if (const auto problem = hv::CheckGroupEntry(group)) {
        hv::ShowMessage(*problem);
        m_nameEdit->setFocus();
        return;
    }
    // On a failed write the dialog stays open with the entry as typed, and neither member is
    // changed.
    if (!hv::SaveGroup(group))
        return;
    m_GroupID = group.groupId;
    m_Name = QString::fromStdString(group.name);
    accept();
}
