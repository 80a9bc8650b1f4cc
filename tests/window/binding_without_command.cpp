// Must not compile: a click bound to runCommand without the command that it runs. The native
// build's test form.binding_needs_its_command compiles it and passes on the error that names
// the missing command.
#include "window/form_values.h"

namespace wavoro::form {

constexpr EventBinding runsNothing[] = {{event::clicked, Handler::runCommand}};

} // namespace wavoro::form
