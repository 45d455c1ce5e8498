#!/bin/bash
# Screenshot of the info screen with the standings of a class of twelve,
# under Xvfb with a window manager. Usage: screenshot.sh BUILD_DIR OUT.png
# Everything lives in a temporary HOME; nothing of the operator's is touched.
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")
work=$(mktemp -d)
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_DATA_HOME=$work/.local/share
"$build/tools/quirl-setup" "$work/daten" >/dev/null

# Class 1 of twelve: eleven with both runs (one of them taken out of the
# scoring), one still on run 2; names with umlauts.
/usr/bin/python3 - "$work/daten" <<'PY'
import dbf, os, sys
folder = sys.argv[1]
def table(name):
    for f in os.listdir(folder):
        if f.lower() == name + '.dbf':
            t = dbf.Table(os.path.join(folder, f)); t.open(dbf.READ_WRITE); return t
names = [('Müller', 'Jörg'), ('Schäfer', 'Anna'), ('Weiß', 'Lukas'), ('Becker', 'Mia'), ('Hoffmann', 'Ben'),
         ('Köhler', 'Lea'), ('Krüger', 'Paul'), ('Wagner', 'Emma'), ('Schulz', 'Jonas'), ('Fischer', 'Lina'),
         ('Zimmermann', 'Maximilian'), ('Böhm', 'Sophie')]
t, f, c = table('teilnehmer'), table('fahrer'), table('clubs')
for nr, club in ((1, 'MSC Quirlbach'), (2, 'AC Nordheim')):
    c.append({'clubnummer': nr, 'clubname': club, 'region': 0})
for i, (name, vorname) in enumerate(names):
    startnr, pnmr, club = i + 1, 100 + i, 1 + i % 2
    f.append({'pnmr': pnmr, 'clnr': club, 'sex': 'w' if i % 2 else 'm', 'name': name, 'vorname': vorname,
              'strasse': '-', 'nat': 'D', 'plz': '12345', 'ort': 'Quirlbach', 'club': '-', 'lizenz': '-', 'region': 0})
    training = 31.0 + i * 0.37
    zeit1, straf1 = 30.5 + (i * 7 % 12) * 0.41, (2 if i % 5 == 0 else 0)
    zeit2, straf2 = 30.2 + (i * 5 % 12) * 0.39, (1 if i % 4 == 1 else 0)
    lauf_1, lauf_2 = zeit1 + straf1, zeit2 + straf2
    row = {'pnmr': pnmr, 'startnr': startnr, 'klasse': 1, 'mannum': club, 'training': training, 'straftr': 0,
           'traing': training, 'zeit1': zeit1, 'straf1': straf1, 'lauf_1': lauf_1}
    if startnr != 12:
        row.update({'zeit2': zeit2, 'straf2': straf2, 'lauf_2': lauf_2, 'gesamt': lauf_1 + lauf_2,
                    'zeitgleich': min(lauf_1, lauf_2)})
    if startnr == 9:
        row['gesamt'] = 9998
    t.append(row)
for x in (t, f, c): x.close()
PY

xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
    openbox & sleep 1
    QT_QPA_PLATFORM=xcb "'"$build"'/tests/core/infoscreen/qb_show_infoscreen" 7 & app=$!
    sleep 4
    # The window opens where the menu item puts it, at the right of a wider
    # desktop; bring it onto this screen as the operator would.
    win=$(xdotool search --name "Quirlbahn Infoschirm" | head -1)
    xdotool windowmove "$win" 0 0
    # Start-up messages (no timing device here) stay behind it.
    xdotool windowraise "$win"; sleep 1
    import -window root "'"$out"'"
    import -window "$win" "'"${out%.png}"'-window.png"
    eval $(xdotool getwindowgeometry --shell "$win"); echo "info screen: ${WIDTH}x${HEIGHT} at $X,$Y"
    kill $app'
rm -rf "$work"
