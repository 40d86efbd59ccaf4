# Sourced by the screen scripts: opens the recording player from the live view the way an
# operator does, through the instant playback button of the top-left cell's on-screen bar.
# Needs DISPLAY and xdotool.

# Clicks the button of the live view whose window is at ($1, $2) and waits for the demo
# server's log $3 to show the player's request for the camera's recordings. A few tries, a
# pixel row apart, for a bar drawn a little higher or lower; returns 1 when none led there.
click_instant_playback() {
  local x=$1 y=$2 log=$3 before found deadline dy
  before=$(grep -c -- "recording list of cameras" "$log" 2>/dev/null)
  # The cell's video ends 332 px below the window's top, its bar is 44 px high, and the
  # button is the bar's first, 5 px in from the cell's left edge at 202 px.
  for dy in 310 304 316; do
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
