// The program's devices: the system's print spooler through libcups, and the disk
// as the file system leaves it.
#pragma once

#include <string>
#include <string_view>

#include "devices/devices.h"

typedef struct _http_s http_t;
typedef struct cups_dest_s cups_dest_t;

namespace devices {

// The error a destination's state raises, 0 when it takes jobs: 27 when its state
// reasons say it has no paper (media-empty or media-needed, any severity), else 25
// when it is stopped (printer-state 5), not accepting jobs or offline.
int PrinterStateError(std::string_view printer_state, std::string_view accepting,
                      std::string_view reasons);

// Prints to the destination libcups resolves by default (CUPS_SERVER, LPDEST,
// PRINTER and lpoptions are honoured, the destination's options from lpoptions go
// with the job as lp sends them): one job of plain text or PDF per printout, created
// at the first line or data that goes in. The destination's state is asked when a printout
// begins and again before each line that follows a failed one.
class SpoolerDevices : public Devices {
 public:
  SpoolerDevices() = default;
  SpoolerDevices(const SpoolerDevices&) = delete;
  SpoolerDevices& operator=(const SpoolerDevices&) = delete;
  ~SpoolerDevices() override;

  void BeginPrintout(const std::string& title, DocumentFormat format) override;
  void PrintLine(std::string_view text) override;
  void PrintData(std::string_view bytes) override;
  void EndPrintout() override;
  void CheckDisk(const std::string&) override {}
  // No scheduler answers, or it names no default destination; "" when there is one.
  std::string PrinterSetupProblem() override;

 private:
  // Connects if need be and asks for the destination's state; raises 25 or 27
  // unless it takes jobs.
  void CheckReady();
  // Creates the job and opens its one document.
  void StartJob();
  // Writes bytes into the document, asking and creating the job first if need be.
  void WriteDocument(std::string_view bytes);
  // Cancels the open job, left without its document, on a connection of its own: the
  // job's connection is broken or still waits for an answer.
  void CancelJob();
  // Closes the connection, which ends an unfinished job, and forgets the destination.
  void Drop();
  [[noreturn]] void Fail(int number);

  http_t* http_ = nullptr;       // the connection to the scheduler, nullptr none
  cups_dest_t* dest_ = nullptr;  // as last asked, with its options
  std::string title_;            // the printout's job name
  std::string destination_;      // the destination's name, "" before it is known
  int job_ = 0;                  // the open job, 0 none
  bool ready_ = false;           // its state was asked and it takes jobs
  DocumentFormat format_{};      // the printout's document format
};

}  // namespace devices
