// The spooler printer: the default destination's state, one job per printout, each
// printer line written into the job's document as it comes.
#include "console/spooler.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include <string>

#include "console/errors.h"

namespace console {
namespace {

// Nothing may hold the screen for long: connecting gives up after a second, and so
// does the wait for each answer. A request first waits up to a second of its own for
// an early answer, so a scheduler that takes the connection and never answers holds
// the screen for two seconds a question.
constexpr int kConnectMs = 1000;
constexpr double kRequestSeconds = 1.0;
constexpr const char* kDocumentName = "puzzle";

// Whether the comma-separated state reasons hold keyword in any severity (-error,
// -warning, -report or none).
bool HasReason(std::string_view reasons, std::string_view keyword) {
  while (!reasons.empty()) {
    size_t comma = reasons.find(',');
    std::string_view reason = reasons.substr(0, comma);
    for (std::string_view suffix : {"-error", "-warning", "-report"}) {
      if (reason.size() > suffix.size() && reason.ends_with(suffix)) {
        reason.remove_suffix(suffix.size());
        break;
      }
    }
    if (reason == keyword) return true;
    if (comma == std::string_view::npos) break;
    reasons.remove_prefix(comma + 1);
  }
  return false;
}

std::string_view Option(const cups_dest_t* dest, const char* name) {
  const char* value = cupsGetOption(name, dest->num_options, dest->options);
  return value ? value : "";
}

}  // namespace

int PrinterStateError(std::string_view printer_state, std::string_view accepting,
                      std::string_view reasons) {
  if (HasReason(reasons, "media-empty") || HasReason(reasons, "media-needed")) {
    return kErrOutOfPaper;
  }
  bool stopped = printer_state == std::to_string(IPP_PSTATE_STOPPED);
  if (stopped || accepting == "false" || HasReason(reasons, "offline")) return kErrDeviceFault;
  return 0;
}

SpoolerDevices::~SpoolerDevices() { Drop(); }

void SpoolerDevices::BeginPrintout(const std::string& title, DocumentFormat format) {
  Drop();
  title_ = title;
  format_ = format;
}

void SpoolerDevices::PrintLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  WriteDocument(line);
}

void SpoolerDevices::PrintData(std::string_view bytes) { WriteDocument(bytes); }

void SpoolerDevices::WriteDocument(std::string_view bytes) {
  if (!ready_) CheckReady();
  if (job_ == 0) StartJob();
  if (cupsWriteRequestData(http_, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
    // The document's stream is broken: closing it ends the job unfinished, and the
    // next line asks afresh.
    Drop();
    Fail(kErrDeviceFault);
  }
}

void SpoolerDevices::EndPrintout() {
  if (job_ == 0) {
    Drop();
    return;
  }
  ipp_status_t status = cupsFinishDocument(http_, destination_.c_str());
  job_ = 0;
  Drop();
  if (status > IPP_STATUS_OK_EVENTS_COMPLETE) throw DeviceError(kErrDeviceFault, destination_);
}

void SpoolerDevices::CheckReady() {
  if (!http_) {
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         kConnectMs, nullptr);
    if (!http_) Fail(kErrDeviceFault);
    httpSetTimeout(http_, kRequestSeconds, nullptr, nullptr);
  }
  if (dest_) cupsFreeDests(1, dest_);
  dest_ = cupsGetNamedDest(http_, nullptr, nullptr);
  if (!dest_) Fail(kErrDeviceFault);
  destination_ = dest_->name;
  int error =
      PrinterStateError(Option(dest_, "printer-state"), Option(dest_, "printer-is-accepting-jobs"),
                        Option(dest_, "printer-state-reasons"));
  if (error != 0) Fail(error);
  ready_ = true;
}

void SpoolerDevices::StartJob() {
  job_ = cupsCreateJob(http_, destination_.c_str(), title_.c_str(), dest_->num_options,
                       dest_->options);
  if (job_ == 0) Fail(kErrDeviceFault);
  const char* format = format_ == DocumentFormat::kPdf ? CUPS_FORMAT_PDF : CUPS_FORMAT_TEXT;
  if (cupsStartDocument(http_, destination_.c_str(), job_, kDocumentName, format, 1) !=
      HTTP_STATUS_CONTINUE) {
    cupsCancelJob2(http_, destination_.c_str(), job_, 0);
    Drop();
    Fail(kErrDeviceFault);
  }
}

void SpoolerDevices::Drop() {
  job_ = 0;
  if (http_) httpClose(http_);
  http_ = nullptr;
  if (dest_) cupsFreeDests(1, dest_);
  dest_ = nullptr;
  ready_ = false;
}

void SpoolerDevices::Fail(int number) {
  ready_ = false;
  throw DeviceError(number, destination_.empty() ? "printer" : destination_);
}

}  // namespace console
