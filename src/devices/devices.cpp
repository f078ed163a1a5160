// The device seam: the installed devices, the built-in ones (no printer, a disk
// that fails only when the file system says so) and the printer operations.
#include "devices/devices.h"

#include "devices/errors.h"

namespace devices {
namespace {

constexpr const char* kNoPrinter = "printer";

class BuiltInDevices : public Devices {
 public:
  void BeginPrintout(const std::string&, DocumentFormat) override {}
  void PrintLine(std::string_view) override { throw DeviceError(kErrDeviceFault, kNoPrinter); }
  void PrintData(std::string_view) override { throw DeviceError(kErrDeviceFault, kNoPrinter); }
  void EndPrintout() override {}
  void CheckDisk(const std::string&) override {}
};

Devices*& installed() {
  static Devices* d = nullptr;
  return d;
}

}  // namespace

void InstallDevices(Devices* devices) { installed() = devices; }

Devices& CurrentDevices() {
  static BuiltInDevices built_in;
  return installed() ? *installed() : built_in;
}

void BeginPrintout(const std::string& title, DocumentFormat format) {
  CurrentDevices().BeginPrintout(title, format);
}

void PrintLine(std::string_view text) {
  RunDeviceStep([&] { CurrentDevices().PrintLine(text); });
}

void PrintData(std::string_view bytes) {
  RunDeviceStep([&] { CurrentDevices().PrintData(bytes); });
}

void EndPrintout() {
  RunDeviceStep([] { CurrentDevices().EndPrintout(); });
}

}  // namespace devices
