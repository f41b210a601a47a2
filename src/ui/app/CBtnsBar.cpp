#include "ui/app/CBtnsBar.h"

#include "data/StringTable.h"
#include "ui/access/AccessWindowTexts.h"
#include "ui/app/CClrTitle.h"
#include "ui/app/ControlIds.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/DrawnText.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/UiText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <vector>

namespace {

struct ButtonFace {
    int id;
    int normalBitmap;
    int hoverBitmap; // also shown while the button is pressed
    const char* caption;
};

// The command row, left to right, then the two window signs.
constexpr std::array kButtons{
    ButtonFace{ctl::Home, 232, 242, QT_TRANSLATE_NOOP("CBtnsBar", "Home")},
    ButtonFace{ctl::Dossier, 231, 241, QT_TRANSLATE_NOOP("CBtnsBar", "Dossier")},
    ButtonFace{ctl::Testing, 237, 247, QT_TRANSLATE_NOOP("CBtnsBar", "Testing")},
    ButtonFace{ctl::Suggest, 236, 246, QT_TRANSLATE_NOOP("CBtnsBar", "Suggest")},
    ButtonFace{ctl::PageSet, 233, 243, QT_TRANSLATE_NOOP("CBtnsBar", "Page Set")},
    ButtonFace{ctl::Backup, 230, 240, QT_TRANSLATE_NOOP("CBtnsBar", "Backup")},
    ButtonFace{ctl::Restore, 234, 244, QT_TRANSLATE_NOOP("CBtnsBar", "Restore")},
    ButtonFace{ctl::Setting, 235, 245, QT_TRANSLATE_NOOP("CBtnsBar", "Setting")},
    ButtonFace{ctl::Help, 239, 249, QT_TRANSLATE_NOOP("CBtnsBar", "Help")},
    ButtonFace{ctl::About, 238, 248, QT_TRANSLATE_NOOP("CBtnsBar", "About")},
    ButtonFace{ctl::Exit, 254, 255, QT_TRANSLATE_NOOP("CBtnsBar", "Exit")},
    ButtonFace{ctl::Minimise, 250, 251, QT_TRANSLATE_NOOP("CBtnsBar", "Minimise")},
    ButtonFace{ctl::CloseSign, 252, 253, QT_TRANSLATE_NOOP("CBtnsBar", "Close")},
};
constexpr int kCommandCount = 11;

// Command row geometry in pixels: an English face's size and its distance to the next.
constexpr int kRowLeft = 14;
constexpr int kRowTop = 24;
constexpr int kRowPitch = 86;
constexpr QSize kCommandSize(80, 72);

// Window signs, measured from the right edge.
constexpr int kMinimiseFromRight = 70;
constexpr int kCloseFromRight = 42;
constexpr QSize kMinimiseSize(28, 20);
constexpr QSize kCloseSize(42, 20);

// Lock and sign-out, one above the other after the command row.
constexpr QSize kSessionSize(80, 32);
constexpr int kSessionGap = 8;

constexpr QRect kTitleRect(2, 5, 180, 16);
constexpr int kTitleHeight = 16;
constexpr int kTitleWeight = 100;

constexpr int kBackgroundBitmap = 185;
constexpr int kEmblemBitmap = 134;
constexpr QSize kEmblemSize(253, 95);

} // namespace

CBtnsBar::CBtnsBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("btnsBar"));
    setFixedHeight(kHeight);
    // The bar takes the window's width and asks for none: a narrower window hides the row's
    // end, as the window signs stay at the right edge.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateTitle();
    // The command buttons side by side, each as wide as its face, then Lock and Sign out.
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(kRowLeft, kRowTop, 0, kHeight - kRowTop - kCommandSize.height());
    m_row->setSpacing(kRowPitch - kCommandSize.width());
    CreateButtons();
    CreateSessionButtons();
    m_row->activate();
}

CBtnIcon* CBtnsBar::Button(int id) const {
    auto it = m_buttons.find(id);
    return it != m_buttons.end() ? it->second : nullptr;
}

void CBtnsBar::MarkShown(int id) {
    m_nShown = Button(id) != nullptr ? id : 0;
    for (const auto& [buttonId, button] : m_buttons)
        button->SetMarked(buttonId == m_nShown);
}

void CBtnsBar::CreateTitle() {
    m_pTitle = new CClrTitle(this);
    m_pTitle->setObjectName(QStringLiteral("stc%1").arg(ctl::Title));
    m_pTitle->SetText(UiText(hv::ids::MainTitle));
    m_pTitle->SetTextHeight(kTitleHeight);
    m_pTitle->SetTextColor(Qt::white);
    m_pTitle->SetTextWeight(kTitleWeight);
    m_pTitle->setGeometry(kTitleRect);
}

void CBtnsBar::CreateButtons() {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonFace& face = kButtons[i];
        auto* button = new CBtnIcon(this);
        button->setObjectName(QStringLiteral("btn%1").arg(face.id));
        button->SetBitmaps(face.normalBitmap, face.hoverBitmap, face.hoverBitmap);
        const QString caption = tr(face.caption);
        button->setToolTip(caption);
        button->setAccessibleName(caption);
        if (i < kCommandCount) {
            // As big as its face: wider where the caption drawn in it needs the room.
            const QPixmap picture = BitmapPicture(face.normalBitmap);
            button->setFixedSize(picture.isNull() ? kCommandSize.width() : picture.width(),
                                 kCommandSize.height());
            m_row->addWidget(button, 0, Qt::AlignTop);
        }
        m_buttons.emplace(face.id, button);
    }
    PlaceWindowSigns();
}

void CBtnsBar::CreateSessionButtons() {
    struct SessionFace {
        int id;
        std::string_view caption;
        std::string_view tip;
    };
    const SessionFace faces[] = {{ctl::Lock, hv::texts::kLockButton, hv::texts::kLockTip},
                                 {ctl::SignOut, hv::texts::kSignOutButton, hv::texts::kSignOutTip}};
    std::vector<CBtnIcon*> buttons;
    for (const SessionFace& face : faces) {
        auto* button = new CBtnIcon(this);
        button->setObjectName(QStringLiteral("btn%1").arg(face.id));
        button->setText(UiText(face.caption));
        button->setToolTip(UiText(face.tip));
        button->setAccessibleName(UiText(face.caption));
        button->hide();
        m_buttons.emplace(face.id, button);
        buttons.push_back(button);
    }
    // Both as wide as the longer text needs, one above the other after the command row.
    const int width = WidestButtonWidth(buttons, kSessionSize.width());
    auto* column = new QVBoxLayout;
    column->setSpacing(kSessionGap);
    for (CBtnIcon* button : buttons) {
        button->setFixedSize(width, kSessionSize.height());
        column->addWidget(button);
    }
    column->addStretch(1);
    m_row->addLayout(column);
    m_row->addStretch(1);
}

int CBtnsBar::RowRight() const {
    int right = 0;
    for (const auto& [id, button] : m_buttons)
        if (id != ctl::Minimise && id != ctl::CloseSign && !button->isHidden())
            right = std::max(right, button->geometry().right() + 1);
    return right;
}

void CBtnsBar::ShowSessionButtons(bool show) {
    Button(ctl::Lock)->setVisible(show);
    Button(ctl::SignOut)->setVisible(show);
}

void CBtnsBar::PlaceWindowSigns() {
    Button(ctl::Minimise)
        ->setGeometry(QRect(QPoint(width() - kMinimiseFromRight, 0), kMinimiseSize));
    Button(ctl::CloseSign)->setGeometry(QRect(QPoint(width() - kCloseFromRight, 0), kCloseSize));
}

void CBtnsBar::resizeEvent(QResizeEvent* event) {
    PlaceWindowSigns();
    QWidget::resizeEvent(event);
}

void CBtnsBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap background = BitmapPicture(kBackgroundBitmap);
    if (background.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawPixmap(rect(), background);
    // The emblem gives way where longer captions make the row reach its place.
    if (RowRight() <= width() - kEmblemSize.width())
        painter.drawPixmap(QRect(QPoint(width() - kEmblemSize.width(), 0), kEmblemSize),
                           BitmapPicture(kEmblemBitmap));
}
