"""What a screen reader is told about the program's windows over AT-SPI.

Usage: accessibility.py PID main|settings|about|alert|day [HH:MM]

Each check walks the accessible tree of the program with that process id and
compares roles, names, states and texts with the tables below; "alert" types
letters into FileSize, presses Enter and expects the message window to come up
as an alert with its message, then puts it away with its button's own action.
The about window must name the release in ZOPTERAN_RELEASE (the number
--version prints). "day HH:MM" expects the day view's readout, both lines'
savings and the chart's description to name that start. The program runs on a clock that stands at 14:30 (the
main window's table holds that hour's results). Exits 1 with every difference
listed. Runs with Debian's python3 (pyatspi).
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CHECKED = "checked"
UNCHECKED = "unchecked"

# Role, name, then what the control holds: its text
# or its checked state; None where nothing more is asked.
# An empty file at 14:30, a daytime hour for both the telephone and the hosts:
# the access minutes are the overheads alone (55 s and 30 s), one call unit
# of 10 yen and the one host unit a call is charged at least (10 and 25 yen).
MAIN_WINDOW = [
    ("frame", "ゾプテラン", None),
    ("panel", "低速回線", None),
    ("panel", "高速回線", None),
    ("panel", "転送ファイル容量", None),
    ("panel", "アクセス予定時刻", None),
    ("text", "転送ファイル容量", "0"),
    ("radio button", "Byte", CHECKED),
    ("radio button", "KB", UNCHECKED),
    ("radio button", "アクセス予定時刻 現在", CHECKED),
    ("radio button", "アクセス予定時刻 別時刻", UNCHECKED),
    ("text", "アクセス予定時刻 時", "03"),
    ("text", "アクセス予定時刻 分", "00"),
    ("radio button", "低速回線 電話 第一", CHECKED),
    ("radio button", "低速回線 電話 第二", UNCHECKED),
    ("radio button", "高速回線 電話 第一", CHECKED),
    ("radio button", "高速回線 電話 第二", UNCHECKED),
    ("label", "低速回線 アクセス時間(分)", "0.9"),
    ("label", "高速回線 アクセス時間(分)", "0.5"),
    ("label", "低速回線 トータル料金(円)", "20"),
    ("label", "高速回線 トータル料金(円)", "35"),
    ("label", "アクセス予定時刻 現在 時", "14"),
    ("label", "アクセス予定時刻 現在 分", "30"),
]

SETTINGS_WINDOW = [
    ("dialog", "ゾプテラン の設定", None),
    ("panel", "ホスト設定(低速回線)", None),
    ("panel", "ホスト設定(高速回線)", None),
    ("panel", "電話料金設定", None),
    ("panel", "ホスト設定(共通)", None),
    ("text", "ホスト設定(低速回線) 昼間 基本料金(円)", "10"),
    ("text", "ホスト設定(低速回線) 夜間 基本料金(円)", "8"),
    ("text", "ホスト設定(低速回線) 基準時間(秒)", "60"),
    ("text", "ホスト設定(低速回線) オーバー ヘッド (秒)", "55"),
    ("text", "ホスト設定(低速回線) 転送速度 (Byte/sec)", "210"),
    ("text", "ホスト設定(高速回線) 昼間 基本料金(円)", "25"),
    ("text", "ホスト設定(高速回線) 夜間 基本料金(円)", "20"),
    ("text", "ホスト設定(高速回線) 基準時間(秒)", "60"),
    ("text", "ホスト設定(高速回線) オーバー ヘッド (秒)", "30"),
    ("text", "ホスト設定(高速回線) 転送速度 (Byte/sec)", "760"),
    ("text", "電話料金設定 昼間 第一 秒", "180"),
    ("text", "電話料金設定 昼間 第二 秒", "90"),
    ("text", "電話料金設定 基準料金(円)", "10"),
    ("text", "電話料金設定 夜間 第一 秒", "180"),
    ("text", "電話料金設定 夜間 第二 秒", "90"),
    ("text", "電話料金設定 夜間 時", "19"),
    ("text", "電話料金設定 夜間 分", "00"),
    ("text", "電話料金設定 夜間 ～ 時", "23"),
    ("text", "電話料金設定 夜間 ～ 分", "00"),
    ("text", "電話料金設定 深夜 第一 秒", "240"),
    ("text", "電話料金設定 深夜 第二 秒", "120"),
    ("text", "電話料金設定 深夜 時", "23"),
    ("text", "電話料金設定 深夜 分", "00"),
    ("text", "電話料金設定 深夜 ～ 時", "08"),
    ("text", "電話料金設定 深夜 ～ 分", "00"),
    ("text", "ホスト設定(共通) 夜間料金適応時間帯 時", "03"),
    ("text", "ホスト設定(共通) 夜間料金適応時間帯 分", "00"),
    ("text", "ホスト設定(共通) 夜間料金適応時間帯 ～ 時", "12"),
    ("text", "ホスト設定(共通) 夜間料金適応時間帯 ～ 分", "00"),
    ("push button", "？", None),
    ("push button", "中止", None),
    ("push button", "記憶", None),
]

ABOUT_WINDOW = [
    ("dialog", "このソフトについて", None),
    ("label", "ゾプテラン", None),
    ("label", "Version " + os.environ["ZOPTERAN_RELEASE"], None),
    ("push button", "戻る", None),
]

MESSAGE = "未入力の項目があるなど、設定に誤りがあります。"
ALERT = [
    ("alert", "ゾプテランのエラーメッセージ", None),
    ("label", MESSAGE, None),
    ("push button", "了解", None),
]


def application(pid, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    sys.exit(f"FAIL: no accessible application with process id {pid}")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def window_named(app, role, name):
    for window in app:
        if window is not None and window.getRoleName() == role and window.name == name:
            if showing(window):
                return window
    return None


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def differences(window, table):
    found = {}
    for node in walk(window):
        found.setdefault((node.getRoleName(), node.name), []).append(node)
    wrong = []
    for role, name, holds in table:
        nodes = found.get((role, name), [])
        if len(nodes) != 1:
            wrong.append(f"{len(nodes)} x {role} {name!r} (expected one)")
            continue
        node = nodes[0]
        if holds in (CHECKED, UNCHECKED):
            state = CHECKED if node.getState().contains(pyatspi.STATE_CHECKED) else UNCHECKED
            if state != holds:
                wrong.append(f"{role} {name!r} is {state}, expected {holds}")
        elif holds is not None:
            text = text_of(node)
            if text != holds:
                wrong.append(f"{role} {name!r} reads {text!r}, expected {holds!r}")
    return wrong


def tree(window):
    lines = []

    def show(node, depth):
        lines.append("  " * depth + f"{node.getRoleName()} {node.name!r} {text_of(node)!r}")
        for child in node:
            if child is not None:
                show(child, depth + 1)

    show(window, 0)
    return "\n".join(lines)


def expect(app, role, title, table, seconds=10):
    """Retries while the window comes up or its tree fills; fails with the differences."""
    end = time.monotonic() + seconds
    while True:
        window = window_named(app, role, title)
        wrong = differences(window, table) if window else [f"no {role} {title!r} showing"]
        if not wrong or time.monotonic() > end:
            break
        time.sleep(0.3)
    if wrong:
        print("\n".join("FAIL: " + line for line in wrong), file=sys.stderr)
        if window:
            print(tree(window), file=sys.stderr)
        sys.exit(1)
    return window


def press(window, name):
    """The button's own accessible action, as a screen reader's user presses it."""
    for node in walk(window):
        if node.getRoleName() == "push button" and node.name == name:
            action = node.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press"))
            return
    sys.exit(f"FAIL: no button {name!r}")


def named(window, role, name):
    for node in walk(window):
        if node.getRoleName() == role and node.name == name:
            return node
    sys.exit(f"FAIL: no {role} {name!r}")


def check_alert(app, pid):
    main = expect(app, "frame", "ゾプテラン", MAIN_WINDOW[:1])
    size = named(main, "text", "転送ファイル容量")
    activated = []

    def on_event(event):
        if event.source.getRoleName() == "alert":
            activated.append(event.source.name)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_event, "window:activate")

    def type_letters():
        size.queryComponent().grabFocus()
        subprocess.run(["xdotool", "type", "--delay", "50", "abc"], check=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        return False

    GLib.timeout_add(300, type_letters)
    GLib.timeout_add_seconds(10, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, "window:activate")
    if activated != ["ゾプテランのエラーメッセージ"]:
        sys.exit(f"FAIL: the message window was not announced as an alert: {activated}")
    alert = expect(app, "alert", "ゾプテランのエラーメッセージ", ALERT)
    if alert.description != MESSAGE:
        sys.exit(f"FAIL: the alert's description is {alert.description!r}")
    press(alert, "了解")
    end = time.monotonic() + 5
    while window_named(app, "alert", "ゾプテランのエラーメッセージ"):
        if time.monotonic() > end:
            sys.exit("FAIL: 了解 did not put the message window away")
        time.sleep(0.2)
    if text_of(size) != "abc":
        sys.exit(f"FAIL: FileSize reads {text_of(size)!r} after the message")


def day_differences(app, clock):
    view = window_named(app, "frame", "時刻別の料金")
    if not view:
        return ["no frame '時刻別の料金' showing"]
    labels = [node.name for node in walk(view) if node.getRoleName() == "label"]
    wrong = []
    readouts = [text for text in labels if "に開始すると、" in text]
    if len(readouts) != 1 or not readouts[0].startswith(f"{clock} に開始すると、"):
        wrong.append(f"the readout is {readouts!r}, expected one for {clock}")
    savings = [text for text in labels if " に開始するより " in text or " に開始しても最安" in text]
    if len(savings) != 2 or any(f"（{clock} に開始" not in text for text in savings):
        wrong.append(f"the savings are {savings!r}, expected two against {clock}")
    charts = [n for n in walk(view) if n.name == "時刻別の料金" and n.getRoleName() != "frame"]
    if len(charts) != 1:
        wrong.append(f"{len(charts)} charts named '時刻別の料金' (expected one)")
    elif readouts and not charts[0].description.endswith(readouts[0] + "。"):
        wrong.append(f"the chart's description {charts[0].description!r} ends elsewhere")
    return wrong


def check_day(app, clock):
    """The day view's readout, both savings and the chart's description name `clock`."""
    end = time.monotonic() + 10
    while True:
        wrong = day_differences(app, clock)
        if not wrong or time.monotonic() > end:
            break
        time.sleep(0.3)
    if wrong:
        print("\n".join("FAIL: " + line for line in wrong), file=sys.stderr)
        view = window_named(app, "frame", "時刻別の料金")
        if view:
            print(tree(view), file=sys.stderr)
        sys.exit(1)


def main():
    pid, what = int(sys.argv[1]), sys.argv[2]
    app = application(pid)
    if what == "main":
        expect(app, "frame", "ゾプテラン", MAIN_WINDOW)
    elif what == "settings":
        expect(app, "dialog", "ゾプテラン の設定", SETTINGS_WINDOW)
    elif what == "about":
        press(expect(app, "dialog", "このソフトについて", ABOUT_WINDOW), "戻る")
    elif what == "alert":
        check_alert(app, pid)
    elif what == "day":
        check_day(app, sys.argv[3])
    else:
        sys.exit(f"unknown check {what!r}")
    print(f"accessibility {what}: ok")


if __name__ == "__main__":
    main()
