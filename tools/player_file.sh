# Sourced by tools that prepare a player's files for the game to find.
# The game keeps aside, as damaged, a player's file that lacks any field a
# save writes: what is written here holds them all.

# A player's file up to her stages: the data group, both campaigns at stage
# STAGE level LEVEL on screen SCREEN ("" for a new player).
#   player_data NAME STAGE LEVEL SCREEN
player_data() {
  local mode
  printf 'profile {\n\tdata {\n\t\tname = "%s"\n\t\ttryb = 1\n\t\tgameType = "NORMAL"\n' "$1"
  for mode in Picross Fill; do
    printf '\t\tactLevelId_%s = %d\n\t\tactStageId_%s = %d\n' $mode "$3" $mode "$2"
    printf '\t\ttryb%sEnd = 0\n\t\tscreen%s = "%s"\n' $mode $mode "$4"
  done
  printf '\t\ttool = 0\n\t}\n'
}
