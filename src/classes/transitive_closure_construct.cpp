// TransitiveClosure(file name, ID width): the construction of a closure from an edge file.
#include <cstdint>
#include <string>

#include "bridge/scalar_readers.hpp"
#include "classes/transitive_closure_handlers.hpp"
#include "closure/closure_file.hpp"
#include "closure/transitive_closure.hpp"
#include "errors/graph_errors.hpp"

void TransitiveClosure_construct(gphTClosure* closure, int nrhs, const DYNValue* prhs) {
  if (nrhs != 2) {
    ZELKOR::graphs::raiseWrongNumberConstructorArgs(
        ZELKOR::graphs::WrongNumberConstructorArgs("TransitiveClosure", "2", nrhs));
  }
  const std::string fileName = scalarString(prhs[0].array());
  // Element 0 of the width; an input without elements is refused by the reader.
  const auto idWidth = numericElementAs<std::int32_t>(prhs[1].array(), 0);
  readClosureFile(*closure, fileName, idWidth);
}
