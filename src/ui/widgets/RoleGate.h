#pragma once

#include "access/Roles.h"

class QAbstractButton;
class QWidget;

// Buttons whose command a role may be denied: with the current session's role short of
// it, such a button is disabled and its tool tip gives the refusal instead of its own. A
// window that enables or disables such a button for reasons of its own applies the gate
// again afterwards.

// Marks a button as taking an action and applies the current session to it at once.
void GateButton(QAbstractButton* button, hv::Action action);
// Applies the current session to root and every marked button inside it (after a sign-in,
// a takeover or a sign-out).
void ApplyRoleGates(QWidget* root);

// Whether the current session may take an action. When it may not, the refusal is shown
// and nothing else happens: every command calls this before it changes anything, however
// it was reached (button, key, double click).
bool ActionAllowed(hv::Action action);
