/*
 * Keeps a table from component class names to solvers, filled by static AddSolver objects, and
 * offers it to scripts as the command "solve".
 */
#include "playtest/solvers/solver.h"

#include <map>

#include "playtest/script/command.h"

namespace sb {
namespace {

std::map<std::string, Solver>& solvers() {
    static std::map<std::string, Solver> byClass;
    return byClass;
}

void solve(Session& session, const Arguments& given) {
    for (Component& component : session.player.find(given.target(0)).getAllBelow<Component>()) {
        const auto solver = solvers().find(component.type().name());
        // Hidden components are passed over, and only the first shown one with a solver is solved.
        if (solver != solvers().end() && isOnShow(component.object()))
            return solver->second(session.player, component);
    }
    fail("nothing that is shown there has a solver");
}

const AddCommands added{{"solve TARGET", Command::Kind::Action, solve}};

}  // namespace

AddSolver::AddSolver(const List<std::string>& classNames, Solver solver) {
    // A class name registered twice keeps the later solver.
    for (const std::string& name : classNames) solvers()[name] = solver;
}

}  // namespace sb
