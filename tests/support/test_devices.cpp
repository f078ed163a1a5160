// The capturing test device.
#include "support/test_devices.h"

#include <gtest/gtest.h>

#include "devices/errors.h"

namespace testing_support {

// Lines come first, each ended by CR LF, then the data, whatever order they arrived in.
std::vector<std::string> TestDevices::Jobs() const {
  std::vector<std::string> jobs;
  for (const Printout& p : printouts_) {
    if (!p.ended || (p.lines.empty() && p.data.empty())) continue;
    std::string bytes;
    for (const std::string& line : p.lines) bytes += line + "\r\n";
    jobs.push_back(bytes + p.data);
  }
  return jobs;
}

void TestDevices::Raise(Fault& fault, const std::string& name) {
  if (fault.after > 0) {
    --fault.after;
    return;
  }
  if (fault.count <= 0) return;
  --fault.count;
  throw devices::DeviceError(fault.number, name);
}

void TestDevices::BeginPrintout(const std::string& title, devices::DocumentFormat format) {
  EXPECT_TRUE(printouts_.empty() || printouts_.back().ended) << "a printout began inside another";
  printouts_.push_back({title, format, {}, "", 0, false});
}

// The try is counted before Raise may throw, so a failed line raises tried but its text is not
// appended by the caller.
TestDevices::Printout& TestDevices::Tried() {
  EXPECT_FALSE(printouts_.empty() || printouts_.back().ended)
      << "printer output outside a printout";
  // Gives back() an element to return after the failed check above.
  if (printouts_.empty()) printouts_.emplace_back();
  Printout& p = printouts_.back();
  ++p.tried;
  Raise(printer_fault_, "printer");
  return p;
}

void TestDevices::PrintLine(std::string_view text) { Tried().lines.emplace_back(text); }

void TestDevices::PrintData(std::string_view bytes) { Tried().data += bytes; }

void TestDevices::EndPrintout() {
  EXPECT_FALSE(printouts_.empty() || printouts_.back().ended) << "a printout ended twice";
  if (!printouts_.empty()) printouts_.back().ended = true;
}

void TestDevices::CheckDisk(const std::string& name) { Raise(disk_fault_, name); }

}  // namespace testing_support
