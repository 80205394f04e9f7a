#pragma once
// The one error type of the binary format: a stream that cannot be read, or a graph that cannot
// be written. Messages start with "NRBF: " and say where the stream went wrong.

#include <stdexcept>
#include <string>

namespace nrbf {

class NrbfError : public std::runtime_error {
  public:
    explicit NrbfError(const std::string& what) : std::runtime_error("NRBF: " + what) {}
};

}  // namespace nrbf
