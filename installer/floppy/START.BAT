:; # Starts the game from its own folder: a DOS batch file and a POSIX shell script in one.
:; cd "$(dirname "$0")" || exit 1
:; exec ./BIVAK "$@"
@ECHO OFF
BIVAK %1
