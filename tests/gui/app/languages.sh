#!/usr/bin/env bash
# The road through the real program in one language, on a system of that
# language (so that the system's own buttons of the boxes speak it too):
# every window's texts are read from the windows themselves (captions, box
# texts, button texts, the chooser's lists as a screen reader names them,
# the areas' names, descriptions and default action), each step's messages
# must be there in that language, and in a language other than English no
# English text may appear beyond names and paths: no text of the English
# file that the language's own file does not share, and no word of a list
# of English words that the language's own file does not use.
#
# The road is a table of steps, one line each, so that more boxes can be
# added where they come:
#
#   KIND     TITLE  MESSAGES   ACTION
#
# KIND is the window read: langua (the language window), chooser, box (a
# message box), main (the main window), ended (the program has ended), or
# do (no window: the action alone).
# TITLE, for a box: the message number of its title, "chooser" (the
# chooser's own caption) or "product" ("Scenery Mirel"). MESSAGES: the
# numbers, comma-separated, of the messages whose texts must stand in the
# window (the names filled in aside). ACTION: what is then done:
# key:KEY (pressed until the window has gone, or once for the main window
# and the chooser), yes (a box's Yes by its access key), click:CONTROL, language (the language's button),
# drive:LETTER (the chooser's drive list given that letter), season:other
# (a click on a season other than the one recorded), uninstall-start (the
# uninstall started from the list of programs, as a second launcher),
# hide-library and restore-library (the simulator's library file away and
# back), hold-library and release-library (the library held open by
# another program, as the running simulator holds it, and let go), and
# leave-journal (what an install killed half-way leaves in the program's
# place: a temporary file it made, recorded in its journal).
#
# Usage: languages.sh SRC BUILD INDEX   (INDEX 0 to 6, the language's index)
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
index=$1
codes=(eng ita fre deu dut spa por)
locales=(en_US it_IT fr_FR de_DE nl_NL es_ES pt_PT)
# The access key of the system's Yes in each language ("&Yes", "&Sì", ...):
# the answer to a question whose default is No.
yes_keys=(y s o j j s s)
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
# Wine takes the user's language from the locale's name in LC_ALL (LANG
# alone is not enough without the locale installed), whether or not the
# system has that locale for its own programs, which then keep to C; bash
# says so once.
{ export LC_ALL=${locales[$index]}.UTF-8; } 2>/dev/null
language_file=$disc/mrlaunch.${codes[$index]}
english_file=$disc/mrlaunch.eng
probe_exe=$BUILD_DIR/tests/gui/app/accessible_probe.exe
place="$WINEPREFIX/drive_c/Program Files/Scenery Mirel"
# A drive letter with nothing behind it, as a disc drive without a disc.
ln -sfn "$gui_work/no-disc-here" "$WINEPREFIX/dosdevices/r:"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
park() { xdotool mousemove $((screen_width - 1)) $((screen_height - 1)); }

# Texts that another part of the program still shows in English whatever
# the language, until they are given messages of their own: each line is
# taken out of what is read before the check. The chooser's caption when
# the simulator is looked for is set by the simulator's location (message
# 47 waits for it).
pending_english=()

# say N: message N in the language, as the program reads it (bytes of the
# language file's code page).
say() { message "$1" "$language_file"; }
# utf8: the file's code page to the display's, for captions as the window
# manager sees them.
utf8() { iconv -f WINDOWS-1252 -t UTF-8; }

probe() {
  seen=$(cd "$gui_work" && wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r') || {
    gui_seen="the probe failed on $*"
    return 1
  }
}

# --- What must be there, what must not ------------------------------------

# The parts of a message between the names it fills in ("%1").
fragments() { say "$1" | sed 's/%[1-9]/\n/g' | sed 's/^ *//; s/ *$//' | grep -v '^$' || true; }

# has_messages TEXTS LIST: each message of the comma-separated LIST stands in
# TEXTS, part by part.
has_messages() {
  local texts=$1 number part
  [ "$2" = - ] && return 0
  for number in ${2//,/ }; do
    while IFS= read -r part; do
      grep -qF -- "$part" <<<"$texts" || { gui_seen="message $number (\"$part\") is not there"; return 1; }
    done < <(fragments "$number")
  done
}

# The words that give English away, and those of them that a language uses
# as its own (each must stand in its file: the list is checked).
english_words=(the and of to is was has been not with will cannot could found please close choose folder drive
  press running already launcher nothing removed install installed uninstall season textures start cancel yes
  error disk space free directory program files copying credits library)
shared_words=("" "" "textures" "" "is of start was" "error" "")
# words TEXT: the words of a text in the file's code page, in lower case, one
# a line: its letters beyond ASCII belong to the words (the shell's tools
# know no code page here, and would end "install" before the "é" of
# "installé").
words() { LC_ALL=C grep -oa $'[A-Za-z\x80-\xff]*' <<<"$1" | LC_ALL=C tr 'A-Z' 'a-z'; }
for word in ${shared_words[$index]}; do
  words "$(tr -d '\r' <"$language_file")" | grep -xF -- "$word" >/dev/null ||
    fail "\"$word\" is listed as a word of ${codes[$index]}, but its file does not use it"
done

# english_in TEXTS: names the first English text or word in the texts that
# TEXTS quotes (the probe's own words around them aside). An English
# message counts but where the language's message of the same number says
# the same (a name, or a season both call Winter); a word, unless the
# language shares it.
english_in() {
  local texts line number text part word own
  texts=$(grep -o '"[^"]*"' <<<"$1" || true)
  for line in "${pending_english[@]}"; do texts=${texts//"$line"/}; done
  while IFS= read -r line; do
    [[ $line =~ ^([0-9]+)\ (.*)$ ]] || continue
    number=${BASH_REMATCH[1]} text=${BASH_REMATCH[2]}
    own=$(say "$number")
    while IFS= read -r part; do
      [ ${#part} -ge 6 ] || continue
      [[ $own == *"$part"* ]] && continue
      grep -qF -- "$part" <<<"$texts" && { echo "English message $number (\"$part\")"; return 0; }
    done < <(sed 's/%[1-9]/\n/g' <<<"$text" | sed 's/^ *//; s/ *$//')
  done < <(tr -d '\r' <"$english_file")
  local found
  found=$(words "$texts")
  for word in "${english_words[@]}"; do
    [[ " ${shared_words[$index]} " == *" $word "* ]] && continue
    grep -qxF -- "$word" <<<"$found" && { echo "the English word \"$word\""; return 0; }
  done
  return 1
}

# --- Reading the windows --------------------------------------------------

# box_texts TITLE: sets texts to the lines of the shown box whose caption is
# TITLE; fails while there is none.
box_texts() {
  probe texts '#32770' || return 1
  texts=$(awk -v want="window \"$1\"" '/^window / { inside = ($0 == want) } inside' <<<"$seen")
  gui_seen="no box \"$1\" among: $(grep '^window ' <<<"$seen" | tr '\n' ' ')"
  [ -n "$texts" ]
}
# window_texts CLASS: the texts of the program's window of that class, and
# what a screen reader reads of it and of its controls.
window_texts() {
  probe texts "$1" || return 1
  texts=$seen
  [ -n "$texts" ] || { gui_seen="no window of class $1"; return 1; }
  probe tree "$1" || return 1
  texts+=$'\n'$seen
  probe controls "$1" || return 1
  texts+=$'\n'$seen
}
# read_step KIND TITLE MESSAGES: the step's window is there with its
# messages; its texts in $texts.
read_step() {
  case $1 in
    box) box_texts "$2" && has_messages "$texts" "$3" ;;
    langua) window_texts MirelLangua ;;
    chooser) window_texts MirelChooseDir && has_messages "$texts" "$3" ;;
    main) window_texts MirelMain && grep -q '^children [1-9]' <<<"$texts" && has_messages "$texts" "$3" ;;
  esac
}

# x_window CAPTION [EXCEPT]: the X window of that caption (in the file's code
# page), but for EXCEPT. Wine gives the window manager the caption in
# UTF-8, and a plain name with its accents dropped, which is what a search
# by name matches: every shown window's caption is compared instead.
x_window() {
  local name id
  name=$(printf '%s' "$1" | utf8)
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$id" != "${2:-}" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$name" ] && { echo "$id"; return 0; }
  done
  return 1
}
# wait_x_window CAPTION [EXCEPT]: waits for it: the system may show a
# window a moment before the window manager has it.
wait_x_window() {
  wait_until "an X window \"$1\"" x_window "$@"
  x_window "$@"
}
# class_x_window CLASS: the X window of the program's window of that class,
# by its caption as it stands at each try (the pointer's hover changes it).
class_x_window() {
  local caption
  caption=$(cd "$gui_work" && wine "$probe_exe" texts "$1" 2>/dev/null | tr -d '\r' | sed -n 's/^window "\(.*\)"$/\1/p' | sed -n 1p)
  [ -n "$caption" ] && x_window "$caption"
}
wait_class_x_window() {
  wait_until "the X window of the $1 window" class_x_window "$1"
  class_x_window "$1"
}
# caption_read: the caption of the window that the probe read last.
caption_read() { sed -n 's/^window "\(.*\)"$/\1/p' <<<"$texts" | sed -n 1p; }

# --- The steps --------------------------------------------------------------

# title_of TITLE: a box's caption as the table names it.
title_of() {
  case $1 in
    chooser) printf '%s' "$chooser_caption" ;;
    product) printf 'Scenery Mirel' ;;
    *) say "$1" ;;
  esac
}

run_step() {
  local kind=$1 title=$2 messages=$3 action=$4 caption id word except
  SCOPE="step \"$*\""
  if [ "$kind" = ended ]; then
    wait_until "the program to end ($SCOPE)" program_ended
    return
  fi
  if [ "$kind" = do ]; then
    case $action in
      hide-library) mv "$sim/scenery/world.vis" "$gui_work/world.vis" ;;
      restore-library) mv "$gui_work/world.vis" "$sim/scenery/world.vis" ;;
      hold-library)
        : >"$gui_work/holder.log"
        (cd "$gui_work" && exec wine "$BUILD_DIR/tests/gui/app/hold_file.exe" 'C:\FS6\scenery\world.vis' \
          >"$gui_work/holder.log" 2>&1) &
        holder=$!
        gui_pids+=($holder)
        wait_until "the library to be held" grep -q '^held' "$gui_work/holder.log"
        ;;
      release-library)
        kill "$holder"
        wait "$holder" 2>/dev/null || true
        ;;
      leave-journal)
        mkdir -p "$place"
        printf 'left by a killed install' >"$sim/PILOTS/mir0001.tmp"
        printf 'mrlaunch journal 2\nbegin\tinstall\tC:\\FS6\tC:\\FS6\\Mirel\t%s\ntemporary\tC:\\FS6\\PILOTS\\mir0001.tmp\n' \
          "$index" >"$place/run.jnl"
        ;;
      *) fail "$SCOPE: no action \"$action\"" ;;
    esac
    return
  fi
  caption=
  [ "$kind" = box ] && caption=$(title_of "$title")
  wait_until "the window of $SCOPE with its messages in ${codes[$index]}" read_step "$kind" "$caption" "$messages"
  if [ "$kind" = langua ]; then
    # The language window comes before any language: its caption is the
    # window's own name, its buttons the languages' names.
    for word in English Italiano Deutsch Nederlands; do
      grep -qF "  Button \"$word\"" <<<"$texts" || fail "$SCOPE: no button \"$word\" in: $texts"
    done
  elif [ "$index" != 0 ]; then
    word=$(english_in "$texts") && fail "$SCOPE: $word in a ${codes[$index]} window:
$texts"
  fi
  case $kind in
    langua) id=$(wait_window "LANGUAGE SELECTION") ;;
    chooser)
      chooser_caption=$(caption_read)
      chooser=$(wait_x_window "$chooser_caption")
      id=$chooser
      ;;
    main)
      main=$(wait_class_x_window MirelMain)
      id=$main
      ;;
    box)
      except=$main
      [ "$title" = chooser ] && except=$chooser
      id=$(wait_x_window "$caption" "$except")
      ;;
  esac
  case $action in
    language) click_and_park "$id" "btnLanguage($index)" ;;
    key:*)
      if [ "$kind" = box ]; then
        close_with_key "$id" "${action#key:}" "$SCOPE"
      else
        press_key "$id" "${action#key:}"
      fi
      ;;
    yes) close_with_key "$id" "${yes_keys[$index]}" "$SCOPE" ;;
    click:*) click_and_park "$id" "${action#click:}" ;;
    drive:*)
      # Shift+Tab from the folder list, where the chooser opens, to the
      # drive list; the letter chooses the drive.
      key_to "$id" shift+Tab "the drive list to have the keyboard" true
      key_to "$id" "${action#drive:}" "the drive ${action#drive:} to be reported" gui_box_shown "$chooser_caption"
      ;;
    season:other)
      local recorded other
      recorded=$(reg_value Season)
      other=$((recorded % 4 + 1))
      seasons=(- imgWinterOn imgSpringOn imgSummerOn imgFallOn)
      click_and_park "$id" "${seasons[$other]}"
      ;;
    uninstall-start)
      local windows_disc
      windows_disc=$(winepath -w "$disc")\\
      (cd "$disc" && exec wine mrlaunch.exe /UNINSTALL "/INSTALLDIR$windows_disc" >/dev/null 2>&1) &
      gui_pids+=($!)
      ;;
    -) ;;
    *) fail "$SCOPE: no action \"$action\"" ;;
  esac
  pass "$SCOPE"
}
gui_box_shown() { box_texts "$1"; }

# run_road STEP...: each step in turn. The windows found on the way are
# kept for the steps after them.
run_road() {
  local step
  for step in "$@"; do
    # shellcheck disable=SC2086 # the fields of the step
    run_step $step
  done
}

# --- The road ---------------------------------------------------------------

# Without a simulator that its setup registered: the chooser, its drive
# without a disc, its Cancel and what that says; the install refused for
# want of a simulator, which ends the program.
without_simulator=(
  "langua  -        -            language"
  "chooser -        33,34,35,36  drive:r"
  "box     chooser  37           key:Return"
  "chooser -        33,34,35,36  key:Escape"
  "box     4        5            key:Return"
  "main    -        6,30,29,39,40 click:ImgInstCessnaOn"
  "box     14       19           key:Return"
  "ended   -        -            -"
)

# With it: the install refused while the simulator's folder has no library,
# then its question and report; on the season screen the uninstall started
# while the launcher runs, a season switched, the uninstall's question and
# report.
with_simulator=(
  "do      -        -            hide-library"
  "langua  -        -            language"
  "main    -        30,29,39,40  click:ImgInstCessnaOn"
  "box     14       5            key:Return"
  "do      -        -            restore-library"
  "do      -        -            hold-library"
  "main    -        30,29,39,40  click:ImgInstCessnaOn"
  "box     14       14,15,16     key:Return"
  "box     14       64           key:Escape"
  "do      -        -            release-library"
  "main    -        30,29,39,40  click:ImgInstCessnaOn"
  "box     14       14,15,16     key:Return"
  "box     14       17,18        key:Return"
  "main    -        25,28,27,29,39,41,42,43 uninstall-start"
  "box     product  44           key:Return"
  "main    -        25           season:other"
  "box     24       25           key:Return"
  "box     24       26           key:Return"
  "main    -        27           click:imgTrashcanOn"
  "box     27       27           yes"
  "box     27       32,90,91     key:Return"
  "ended   -        -            -"
)

# A start after an install was killed: the box that says what was taken
# back speaks the language of the install, before any language is chosen.
after_a_kill=(
  "do      -        -            leave-journal"
  "box     product  77           key:Return"
  "langua  -        -            language"
  "main    -        30,29,39,40  key:alt+F4"
  "ended   -        -            -"
)

simulator_key='HKLM\SOFTWARE\Microsoft\Games\Flight Simulator\6.0'
wine reg delete "$simulator_key" /v InstalledTo /f >/dev/null 2>&1
main= chooser= chooser_caption=
park
run_program "$disc" mrlaunch.exe
run_road "${without_simulator[@]}"
pass "without a simulator, every window in ${codes[$index]}"

wine reg add "$simulator_key" /v InstalledTo /t REG_SZ /d 'C:\FS6' /f >/dev/null 2>&1
wine_ended
main= chooser= chooser_caption=
park
run_program "$disc" mrlaunch.exe
run_road "${with_simulator[@]}"
check_uninstalled
pass "the install, a second start, a season switch and the uninstall, every window in ${codes[$index]}"

main= chooser= chooser_caption=
park
run_step do - - leave-journal
run_program "$disc" mrlaunch.exe
run_road "${after_a_kill[@]:1}"
[ ! -e "$sim/PILOTS/mir0001.tmp" ] && [ ! -e "$place/run.jnl" ] || fail "the killed install was not taken back"
pass "a start after a killed install tells what was taken back in ${codes[$index]}"
