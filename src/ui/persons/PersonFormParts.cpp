/*
 * Small builders for controls the person editor and the search dialog share: a line edit with an
 * object name, a label that sends its mnemonic's focus to a buddy, and a male/female radio pair.
 * The widgets get the given parent; the pair's row layout has none until the caller adds it
 * somewhere.
 */
#include "ui/persons/PersonFormParts.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

QLineEdit* NamedLineEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

SexChoice MakeSexChoice(QWidget* parent) {
    SexChoice choice;
    choice.male = new QRadioButton(QCoreApplication::translate("PersonFormParts", "Male"), parent);
    choice.male->setObjectName(QStringLiteral("male"));
    choice.female =
        new QRadioButton(QCoreApplication::translate("PersonFormParts", "Female"), parent);
    choice.female->setObjectName(QStringLiteral("female"));
    // The group keeps the two buttons exclusive; neither starts checked.
    choice.group = new QButtonGroup(parent);
    choice.group->addButton(choice.male);
    choice.group->addButton(choice.female);
    choice.row = new QHBoxLayout;
    choice.row->addWidget(choice.male);
    choice.row->addWidget(choice.female);
    choice.row->addStretch();
    return choice;
}
