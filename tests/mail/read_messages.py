"""Reads every message of a turn's outbox with Python's email package and
compares its headers and attachments with the players file and the turn's
files.  Usage: read_messages.py TURN_FOLDER PLAYERS_FILE"""
import email
import email.policy
import pathlib
import sys

folder, players = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
passed = failed = 0


def check(ok, what):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
        print("FAILED: " + what, file=sys.stderr)


listed = {}
for line in players.read_text(encoding="utf-8").splitlines():
    line = line.strip()
    if line and not line.startswith("#"):
        letter, rest = line[0].upper(), line[1:].strip()
        name, address = rest[: rest.rindex("<")].strip(), rest[rest.rindex("<") + 1 : -1]
        listed[letter] = (name, address)

messages = sorted((folder / "outbox").glob("*.eml"))
check([m.stem for m in messages] == sorted(listed), f"one message per listed empire: {messages}")
for path in messages:
    letter = path.stem
    raw = path.read_bytes()
    check(b"\r\n" in raw and b"\n" not in raw.replace(b"\r\n", b""), f"{letter}: CR LF lines only")
    check(all(len(l) <= 998 for l in raw.split(b"\r\n")), f"{letter}: no line longer than 998")
    head = raw[: raw.index(b"\r\n\r\n")].split(b"\r\n")
    check(all(len(l) <= (76 if b"=?" in l else 78) for l in head),
          f"{letter}: header lines of at most 78, 76 with an encoded word: {head}")
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    check(not msg.defects, f"{letter}: no defects: {msg.defects}")
    name, address = listed[letter]
    to = msg["To"].addresses
    check(len(to) == 1 and to[0].addr_spec == address and to[0].display_name == name,
          f"{letter}: To is {name} <{address}>: {msg['To']}")
    sender = msg["From"].addresses
    check(sender[0].addr_spec == "leitung@example.org"
          and sender[0].display_name == "Spielleitung Nordöstliche Außenmark",
          f"{letter}: From: {msg['From']}")
    check(str(msg["Message-ID"]).startswith(f"<tarchart.1.{letter}.")
          and str(msg["Message-ID"]).endswith("@example.org>"), f"{letter}: Message-ID: {msg['Message-ID']}")
    check(str(msg["Subject"]) == f"Tarvolan Süd – Zug 1 – Reich {letter}", f"{letter}: Subject: {msg['Subject']}")
    check(msg["Date"] is not None and msg["Date"].datetime is not None, f"{letter}: Date")
    check(msg.get_content_type() == "multipart/mixed", f"{letter}: multipart/mixed")
    body = msg.get_body(preferencelist=("plain",))
    check(body is not None and f"Reich {letter}" in body.get_content() and "Kleinfeldern" in body.get_content(),
          f"{letter}: the German text names the empire")
    attachments = {a.get_filename(): a for a in msg.iter_attachments()}
    expected = [f"{letter}.html", f"{letter}.png", f"{letter}.map"]
    check(sorted(attachments) == sorted(expected), f"{letter}: attachments {sorted(attachments)}")
    for file_name in expected:
        if file_name in attachments:
            check(attachments[file_name].get_payload(decode=True) == (folder / file_name).read_bytes(),
                  f"{letter}: {file_name} is the turn's file")
    # Looked for in what the parts say once decoded: every part is base64.
    decoded = [body.get_content().encode("utf-8") if body is not None else b""]
    decoded += [a.get_payload(decode=True) or b"" for a in attachments.values()]
    check(all(b"Geheimort" not in part for part in decoded), f"{letter}: nothing of an unexplored place")

print(f"{passed} passed, {failed} failed")
sys.exit(0 if failed == 0 else 1)
