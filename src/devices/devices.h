// The printer and the disk's fault check: the device seam below the printer and
// disk operations. The program installs the spooler (devices/spooler.h); tests
// install a capturing device. With none installed there is no printer and the
// disk never fails by itself.
#pragma once

#include <string>
#include <string_view>

namespace devices {

// What a printout's one document holds: printer lines of plain text (ASCII, or
// UTF-8 for a list beyond ASCII, which the job says), or a PDF.
enum class DocumentFormat { kText, kUtf8Text, kPdf };

class Devices {
 public:
  virtual ~Devices() = default;
  // A printout begins; its job is named title, its document is in format.
  virtual void BeginPrintout(const std::string& title, DocumentFormat format) = 0;
  // Sends text and CR LF as one printer line, or raises a DeviceError (25, 27) and
  // leaves the line out.
  virtual void PrintLine(std::string_view text) = 0;
  // Sends bytes of the document as they are, failing as a line does.
  virtual void PrintData(std::string_view bytes) = 0;
  // Ends the printout: submits one job when any line went in; may raise 25 when the
  // job cannot be completed.
  virtual void EndPrintout() = 0;
  // Runs before every disk operation on name; raises a DeviceError to fail it.
  virtual void CheckDisk(const std::string& name) = 0;
  // Why no printer could be asked at all, and how to set one up; "" when one can
  // be, or the devices cannot tell.
  virtual std::string PrinterSetupProblem() { return ""; }
};

// Installs the devices every printer and disk operation goes through; the caller
// keeps them alive. nullptr puts the built-in devices back.
void InstallDevices(Devices* devices);
Devices& CurrentDevices();

// The printer operations, each run under the error handler: a line that failed is
// left out when the handler goes on, and Abandoned leaves the print.
void BeginPrintout(const std::string& title, DocumentFormat format);
void PrintLine(std::string_view text);
void PrintData(std::string_view bytes);
void EndPrintout();

}  // namespace devices
