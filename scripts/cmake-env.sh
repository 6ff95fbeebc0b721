# Sourced by the scripts that build. A new build folder uses Ninja, which
# keeps both cores busy across targets where make waits for each target in
# turn; a folder made before keeps the generator it was made with.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
