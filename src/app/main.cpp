/*
 * Parses the command line, then runs the game or returns the parser's status.
 */
#include "app/Options.h"
#include "app/Runtime.h"
#include "content/Game.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto status = app::ParseOptions(app::Program::Game, argc, argv, options)) return *status;
    return app::RunGame(options, content::InstallGame);
}
