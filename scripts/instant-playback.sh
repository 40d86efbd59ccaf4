# Sourced by the screen scripts: opens the recording player from the live view the way an
# operator does, through the instant playback button of the top-left cell's on-screen bar.
# Needs DISPLAY and xdotool.

# Clicks the button of the live view whose window is at ($1, $2) and $3 px high and waits for
# the demo server's log $4 to show the player's request for the camera's recordings. A few
# tries, a few pixel rows apart, for a bar drawn a little higher or lower; returns 1 when
# none led there.
click_instant_playback() {
  local x=$1 y=$2 height=$3 log=$4 before found deadline bar dy
  before=$(grep -c -- "recording list of cameras" "$log" 2>/dev/null)
  # The 2 x 2 grid fills the window from 33 px below its top to its foot; the top-left
  # cell's video ends 2 px above its half, the cell's bar is the video's last 44 px, and
  # the button is the bar's first, 5 px in from the cell's left edge at 202 px.
  bar=$((33 + (height - 33) / 2 - 2 - 22))
  for dy in $bar $((bar - 6)) $((bar + 6)); do
    # A click focuses the cell; moving over it shows its bar, which hides 5 s after the
    # last move. The pause keeps the two clicks from making a double click.
    xdotool mousemove $((x + 470)) $((y + 200)) click 1
    sleep 0.8
    xdotool mousemove $((x + 215)) $((y + dy - 6))
    sleep 0.3
    xdotool mousemove $((x + 223)) $((y + dy))
    sleep 0.6
    xdotool click 1
    deadline=$((SECONDS + 15))
    while [ "$SECONDS" -lt "$deadline" ]; do
      found=$(grep -c -- "recording list of cameras" "$log" 2>/dev/null)
      [ "${found:-0}" -gt "${before:-0}" ] && return 0
      sleep 0.3
    done
  done
  return 1
}
