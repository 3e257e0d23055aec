#pragma once
// The two ways a scenario line goes wrong: it is malformed (found before anything runs,
// and the script is not run), or it cannot be carried out or its expectation does not
// hold (the line fails and the script goes on).

#include <stdexcept>
#include <string>

namespace app {

class ScriptSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LineFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
