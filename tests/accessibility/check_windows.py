#!/usr/bin/python3
"""Reads every window of the program through the desktop's accessibility bus, as a screen
reader does, and presses Tab through each one.

    check_windows.py [--faults] A11Y_WINDOWS_PROGRAM

The program opens its windows one after the other and says so on its standard output
("WINDOW<tab>what<tab>title"); this client reads the window, answers with a line on the
program's standard input, and the program goes on to the next window ("END" after the last).

A window fails when
  - a control that takes the keyboard focus and is on the screen has no accessible name;
  - a control that can be operated (takes the focus or has actions) has no role a screen
    reader can announce (unknown, filler, invalid);
  - Tab does not move on from a control (a trap), or does not come back round to where it
    started within as many presses as the window has focusable controls, and a few more.
  - no control in it takes the focus.
At the end a table shows each window with the controls seen, the unnamed ones and the traps,
then every finding, and the exit status is 1 when there was one.

With --faults the program shows only a window made with one fault of each kind, and the exit
status is 0 when exactly those were found.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi  # noqa: E402

# Rows and cells of a list, tree or table are the view's content, not controls of their own;
# the view itself is checked. The entries of a closed drop-down list are not on the screen.
# The tabs of a tab bar are its content too: the bridge says the current tab has the focus
# whether or not the bar has it, so the focus is read from the bar.
CONTENT_ROLES = {
    pyatspi.ROLE_TABLE_CELL,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_TREE_ITEM,
    pyatspi.ROLE_TABLE_ROW,
    pyatspi.ROLE_PAGE_TAB,
}
# A page in the browser engine takes the focus without saying it can; its name is the page's
# title, which is the page's business, not the window's. The engine says its page has the focus
# even after the focus has left it: whether it has is read from the window's view holding it.
# Tab moves from link to link inside it before it leaves.
DOCUMENTS = {pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_DOCUMENT_FRAME}
VIEWS = {
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_COMBO_BOX,
}
UNANNOUNCED_ROLES = {
    pyatspi.ROLE_UNKNOWN,
    pyatspi.ROLE_FILLER,
    pyatspi.ROLE_INVALID,
    pyatspi.ROLE_REDUNDANT_OBJECT,
}
# Tab may move the focus this many times more than the window has focusable controls before
# it has come round.
EXTRA_PRESSES = 3
# A control may keep the focus for a few presses (a date field moves from its day to its month
# and year, a page from link to link); one that keeps it for this many in a row is a trap.
MOST_PRESSES_KEPT = 5
# How long the program is given to handle a Tab key before the test gives up on it.
KEY_HANDLED_WAIT = 60.0
WINDOW_APPEAR_WAIT = 60.0
PAGE_CONTENT_WAIT = 30.0


class Control:
    """A control of the window as the accessibility bus describes it."""

    def __init__(self, accessible, where, holder=None):
        self.accessible = accessible
        # What says whether the control has the focus, and how many stops Tab makes inside it.
        self.focus_source = holder or accessible
        self.stops_inside = 0
        self.role = accessible.getRoleName()
        self.name = (accessible.name or "").strip()
        self.where = where
        self.description = (accessible.description or "").strip()
        try:
            self.ident = accessible.get_accessible_id() or ""
        except Exception:  # an older bridge has no ids
            self.ident = ""
        try:
            box = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            self.box = (box.x, box.y, box.width, box.height)
        except NotImplementedError:
            self.box = None

    def describe(self):
        parts = [self.role]
        parts.append(f"'{self.name}'" if self.name else "without a name")
        if self.description:
            parts.append(f"(description '{self.description}')")
        if self.ident:
            parts.append(f"(id {self.ident})")
        if self.box:
            parts.append("at x=%d y=%d, %dx%d" % self.box)
        if self.where:
            parts.append("in " + self.where)
        return " ".join(parts)


def states_of(accessible):
    try:
        return accessible.getState()
    except Exception:  # the object went away meanwhile
        return None


def action_count(accessible):
    try:
        return accessible.queryAction().nActions
    except NotImplementedError:
        return 0


def label_of(accessible):
    name = (accessible.name or "").strip()
    return f"{accessible.getRoleName()} '{name}'" if name else accessible.getRoleName()


def focus_stops(accessible, depth=0):
    """How many places inside a page Tab can stop at."""
    stops = 0
    for child in accessible:
        if child is None:
            continue
        states = states_of(child)
        if states is not None and states.contains(pyatspi.STATE_FOCUSABLE):
            stops += 1
        if depth < 30:
            stops += focus_stops(child, depth + 1)
    return stops


def wait_for_page_content(document):
    """The engine describes a page's content some time after it has shown it."""
    deadline = time.monotonic() + PAGE_CONTENT_WAIT
    while document.childCount == 0 and time.monotonic() < deadline:
        time.sleep(0.1)


def walk(accessible, where, found):
    """Collects the controls on the screen under accessible that can take the focus or be
    operated, with the path of named containers that leads to them."""
    for child in accessible:
        if child is None:
            continue
        states = states_of(child)
        if states is None or not states.contains(pyatspi.STATE_SHOWING):
            continue
        role = child.getRole()
        if role in CONTENT_ROLES:
            continue
        if role in DOCUMENTS:
            wait_for_page_content(child)
            page = Control(child, where, holder=accessible)
            page.stops_inside = focus_stops(child)
            found.append((page, True))
            continue
        focusable = states.contains(pyatspi.STATE_FOCUSABLE) or role in DOCUMENTS
        if focusable or (role in UNANNOUNCED_ROLES and action_count(child) > 0):
            found.append((Control(child, where), focusable))
        if role not in VIEWS:
            named = (child.name or "").strip()
            walk(child, f"{where} > {label_of(child)}" if named and where else
                 label_of(child) if named else where, found)


class WindowReport:
    def __init__(self, what, title):
        self.what = what
        self.title = title
        self.controls = 0
        self.unnamed = []
        self.unannounced = []
        self.traps = []

    def findings(self):
        lines = [f"unnamed: {c}" for c in self.unnamed]
        lines += [f"no announced role: {c}" for c in self.unannounced]
        lines += [f"focus: {t}" for t in self.traps]
        return lines


def find_window(pid, title):
    """The program's top-level window of this title, once the bus shows it."""
    deadline = time.monotonic() + WINDOW_APPEAR_WAIT
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            try:
                if app.get_process_id() != pid:
                    continue
            except Exception:
                continue
            # Every answer is asked afresh: the focus is read as it moves.
            app.set_cache_mask(Atspi.Cache.NONE)
            candidates = [w for w in app if w is not None and (w.name or "") == title]
            active = [
                w for w in candidates
                if (states_of(w) or Atspi.StateSet()).contains(pyatspi.STATE_ACTIVE)
            ]
            if active or candidates:
                return (active or candidates)[-1]
        time.sleep(0.2)
    return None


def focused(controls):
    for index, control in enumerate(controls):
        states = states_of(control.focus_source)
        if states is not None and states.contains(pyatspi.STATE_FOCUSED):
            return index
    return None


class Keyboard:
    """Presses Tab on the desktop and waits until the program has handled it (it counts the
    Tab keys it has handled), so that the focus read next is where that key left it."""

    def __init__(self, program):
        self.program = program

    def handled(self):
        self.program.stdin.write("tabs\n")
        for line in self.program.stdout:
            if line.startswith("TABS "):
                return int(line.split()[1])
        raise RuntimeError("the window program stopped")

    def press_tab(self):
        before = self.handled()
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        deadline = time.monotonic() + KEY_HANDLED_WAIT
        while self.handled() == before:
            if time.monotonic() >= deadline:
                raise RuntimeError("the program did not handle a Tab key")
            time.sleep(0.01)


def check_tab_order(controls, keyboard, report):
    """Presses Tab until the focus is back where it started; a control Tab does not leave
    while the window has others is a trap."""
    if not controls:
        return
    limit = len(controls) + EXTRA_PRESSES
    start = focused(controls)
    current = start
    moves = kept = 0
    while moves < limit:
        keyboard.press_tab()
        moved = focused(controls)
        if moved == current:
            if len(controls) == 1:
                return
            kept += 1
            if kept == MOST_PRESSES_KEPT + (
                controls[current].stops_inside if current is not None else 0):
                where = controls[current].describe() if current is not None else "the window"
                report.traps.append(f"Tab does not leave {where} in {kept} presses")
                return
            continue
        kept = 0
        moves += 1
        if moved is None:
            report.traps.append(
                "Tab takes the focus out of the window's controls, after "
                + controls[current].describe())
            return
        if start is None:
            start = moved
        elif moved == start:
            return
        current = moved
    report.traps.append(f"Tab does not come back to {controls[start].describe()} "
                        f"within {limit} moves")


def check_window(keyboard, what, title):
    report = WindowReport(what, title)
    window = find_window(keyboard.program.pid, title)
    if window is None:
        report.traps.append(f"the window '{title}' is not on the accessibility bus")
        return report
    found = []
    walk(window, "", found)
    focusable = [control for control, takes_focus in found if takes_focus]
    report.controls = len(found)
    report.unnamed = [
        c.describe() for c in focusable if not c.name and c.accessible.getRole() not in DOCUMENTS
    ]
    report.unannounced = [
        c.describe() for c, _ in found if c.accessible.getRole() in UNANNOUNCED_ROLES
    ]
    if focusable:
        check_tab_order(focusable, keyboard, report)
    else:
        report.traps.append("no control in the window takes the keyboard focus")
    return report


def print_table(reports):
    header = ("window", "controls seen", "unnamed", "no role", "traps")
    rows = [(f"{r.what} ({r.title})", str(r.controls), str(len(r.unnamed)),
             str(len(r.unannounced)), str(len(r.traps))) for r in reports]
    widths = [max(len(row[i]) for row in rows + [header]) for i in range(len(header))]
    line = "  ".join("%-*s" % (widths[i], header[i]) for i in range(len(header)))
    print(line)
    print("-" * len(line))
    for row in rows:
        print("  ".join("%-*s" % (widths[i], row[i]) for i in range(len(header))).rstrip())


def fault_findings_missed(reports):
    """What the client failed to find, or found wrongly, in the window made with faults."""
    if len(reports) != 1:
        return ["the program did not show the one window made with faults"]
    report = reports[0]
    missed = []
    if len(report.unnamed) != 1 or "Named field" in report.unnamed[0]:
        missed.append(f"the one field without a name, among: {report.unnamed}")
    if len(report.unannounced) != 1 or "Roleless" not in report.unannounced[0]:
        missed.append(f"the focusable widget of no role, among: {report.unannounced}")
    if len(report.traps) != 1 or "Notes" not in report.traps[0]:
        missed.append(f"the text box Tab does not leave, among: {report.traps}")
    return missed


def main():
    faults = sys.argv[1] == "--faults"
    command = [sys.argv[-1]] + (["--faults"] if faults else [])
    program = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               text=True, bufsize=1)
    reports = []
    ended = False
    try:
        for line in program.stdout:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "END":
                ended = True
                break
            if fields[0] != "WINDOW" or len(fields) != 3:
                continue
            reports.append(check_window(Keyboard(program), fields[1], fields[2]))
            program.stdin.write("next\n")
    finally:
        # A client that failed leaves no window waiting for it.
        if not ended:
            program.kill()
    status = program.wait()
    print_table(reports)
    findings = [(r, f) for r in reports for f in r.findings()]
    # The frame's toolbar is read with every pane: a control is named once, with the first
    # pane it was seen in.
    said = set()
    for report, finding in findings:
        seen = (report.title, finding) if not finding.startswith("focus:") else None
        if seen is None or seen not in said:
            said.add(seen)
            print(f"{report.what}: {finding}")
    if not ended or status != 0:
        print(f"the window program stopped early (exit status {status})")
        return 1
    if faults:
        missed = fault_findings_missed(reports)
        for line in missed:
            print(f"not found as it should be: {line}")
        return 1 if missed else 0
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
