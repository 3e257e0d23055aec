#pragma once
// ContentError: a scene, template or data asset that cannot be loaded, naming the file and
// the JSON path of the offending value.

#include <stdexcept>
#include <string>

namespace platform {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string jsonPath, std::string message)
        : std::runtime_error(file + (jsonPath.empty() ? "" : " at " + jsonPath) + ": " + message),
          file(std::move(file)),
          jsonPath(std::move(jsonPath)),
          message(std::move(message)) {}

    std::string file;
    std::string jsonPath;
    std::string message;
};

}  // namespace platform
