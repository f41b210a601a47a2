/*
 * Gates buttons by role with three dynamic properties: the action, the button's own tool tip and
 * whether the gate itself disabled it. ApplyGate asks hv::RefusalFor about the action. On a
 * refusal it disables the button and shows the refusal as the tip. When the action is allowed, it
 * re-enables only a button it had disabled itself and restores the own tip. Buttons never passed
 * to GateButton have no action property and are skipped.
 */
#include "ui/widgets/RoleGate.h"

#include "access/Session.h"
#include "data/MessageSink.h"
#include "ui/widgets/UiText.h"

#include <QAbstractButton>
#include <QVariant>

namespace {

constexpr const char* kActionProperty = "gatedAction";
constexpr const char* kOwnTipProperty = "gatedOwnTip";
constexpr const char* kClosedProperty = "gatedClosed";

void ApplyGate(QAbstractButton* button) {
    const QVariant action = button->property(kActionProperty);
    if (!action.isValid())
        return;
    const std::optional<std::string> refusal =
        hv::RefusalFor(static_cast<hv::Action>(action.toInt()));
    // A button its window disabled for reasons of its own (nothing chosen) stays so.
    if (refusal) {
        // The closed mark is set only while the button is still enabled, so one its window
        // disabled stays disabled once the role allows the action.
        if (button->isEnabled())
            button->setProperty(kClosedProperty, true);
        button->setEnabled(false);
        button->setToolTip(DataText(*refusal));
        return;
    }
    if (button->property(kClosedProperty).toBool())
        button->setEnabled(true);
    button->setProperty(kClosedProperty, false);
    button->setToolTip(button->property(kOwnTipProperty).toString());
}

} // namespace

void GateButton(QAbstractButton* button, hv::Action action) {
    // The own tip is saved only on the first call, since later the tip may already be a refusal.
    if (!button->property(kActionProperty).isValid())
        button->setProperty(kOwnTipProperty, button->toolTip());
    button->setProperty(kActionProperty, static_cast<int>(action));
    ApplyGate(button);
}

void ApplyRoleGates(QWidget* root) {
    if (auto* button = qobject_cast<QAbstractButton*>(root))
        ApplyGate(button);
    // findChildren searches recursively, so buttons nested at any depth under root are gated.
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        ApplyGate(button);
}

bool ActionAllowed(hv::Action action) {
    const std::optional<std::string> refusal = hv::RefusalFor(action);
    if (refusal)
        hv::ShowMessage(*refusal);
    return !refusal;
}
