// A capturing device for tests: records every printout and the jobs it would have
// submitted, and fails the next n printer lines or disk operations with a number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devices/devices.h"

namespace testing_support {

class TestDevices : public devices::Devices {
 public:
  // A printout as the device saw it: its title and format, the lines that went in
  // (without line ends), the data that went in, and the lines and data that were
  // tried, failed ones included.
  struct Printout {
    std::string title;
    devices::DocumentFormat format = devices::DocumentFormat::kText;
    std::vector<std::string> lines;
    std::string data;
    int tried = 0;
    bool ended = false;
  };

  // After the next `after` lines, count printer lines raise number and are left out.
  void FailPrinterLines(int number, int count, int after = 0) {
    printer_fault_ = {number, count, after};
  }
  // After the next `after` disk operations, count operations raise number.
  void FailDisk(int number, int count = 1, int after = 0) { disk_fault_ = {number, count, after}; }

  const std::vector<Printout>& printouts() const { return printouts_; }
  // The bytes of each job submitted: every ended printout that took a line or data.
  std::vector<std::string> Jobs() const;

  void BeginPrintout(const std::string& title, devices::DocumentFormat format) override;
  void PrintLine(std::string_view text) override;
  void PrintData(std::string_view bytes) override;
  void EndPrintout() override;
  void CheckDisk(const std::string& name) override;

 private:
  struct Fault {
    int number = 0;
    int count = 0;
    int after = 0;
  };
  // Raises the fault if one is armed.
  static void Raise(Fault& fault, const std::string& name);
  // The open printout, with one more try counted; raises an armed printer fault.
  Printout& Tried();

  Fault printer_fault_;
  Fault disk_fault_;
  std::vector<Printout> printouts_;
};

}  // namespace testing_support
