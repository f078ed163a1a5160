// The spooler printer: the default destination's state, one job per printout, each
// printer line written into the job's document as it comes. Every question goes on
// the program's own connection with its short limits, never on one that libcups
// opens for itself with its minute-long default.
#include "devices/spooler.h"

#include <sys/socket.h>

#include <string>

#include "devices/cups_library.h"
#include "devices/errors.h"

namespace devices {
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

// The library's functions; a printer whose library cannot be loaded takes nothing.
const CupsLibrary& Cups() {
  const CupsLoad& load = LoadCups();
  if (!load.library) throw DeviceError(kErrDeviceFault, "printer");
  return *load.library;
}

std::string_view Option(const cups_dest_t* dest, const char* name) {
  const CupsLibrary& cups = Cups();
  const char* value = cups.cupsGetOption(name, dest->num_options, dest->options);
  return value ? value : "";
}

// A connection to the scheduler with the short limits; nullptr when none is made.
http_t* Connect() {
  const CupsLibrary& cups = Cups();
  http_t* http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                                   cups.cupsEncryption(), 1, kConnectMs, nullptr);
  if (http) cups.httpSetTimeout(http, kRequestSeconds, nullptr, nullptr);
  return http;
}

std::string Resource(const std::string& destination) { return "/printers/" + destination; }

// Asks for a job on destination with the destination's options, as lp sends them;
// its id, 0 when none was made. (cupsCreateJob would look the destination up again
// first, and when that goes unanswered, ask on a connection of its own.)
int CreateJob(http_t* http, const std::string& destination, const std::string& title,
              const cups_dest_t* dest) {
  const CupsLibrary& cups = Cups();
  const std::string resource = Resource(destination);
  char uri[HTTP_MAX_URI];
  cups.httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                       cups.ippPort(), resource.c_str());
  ipp_t* request = cups.ippNewRequest(IPP_OP_CREATE_JOB);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                    cups.cupsUser());
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
  for (ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION}) {
    cups.cupsEncodeOptions2(request, dest->num_options, dest->options, group);
  }
  ipp_t* answer = cups.cupsDoRequest(http, request, resource.c_str());
  ipp_attribute_t* id = cups.ippFindAttribute(answer, "job-id", IPP_TAG_INTEGER);
  int job = id ? cups.ippGetInteger(id, 0) : 0;
  cups.ippDelete(answer);
  return job;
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
  const CupsLibrary& cups = Cups();
  if (!ready_) CheckReady();
  if (job_ == 0) StartJob();
  if (cups.cupsWriteRequestData(http_, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
    // The document's stream is broken: its job can never get it, and the next line
    // asks afresh.
    CancelJob();
    Drop();
    Fail(kErrDeviceFault);
  }
}

void SpoolerDevices::EndPrintout() {
  if (job_ == 0) {
    Drop();
    return;
  }
  // The document's own answer decides (cupsFinishDocument reports the connection's
  // last answer, the job's creation, when no answer comes): none, or a refusal, is a
  // printer that took nothing, and the job left without its document is cancelled.
  const CupsLibrary& cups = Cups();
  ipp_t* answer = cups.cupsGetResponse(http_, Resource(destination_).c_str());
  bool printed = answer && cups.cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
  cups.ippDelete(answer);
  if (!printed) CancelJob();
  Drop();
  if (!printed) throw DeviceError(kErrDeviceFault, destination_);
}

void SpoolerDevices::CheckReady() {
  const CupsLibrary& cups = Cups();
  if (!http_) {
    http_ = Connect();
    if (!http_) Fail(kErrDeviceFault);
  }
  if (dest_) cups.cupsFreeDests(1, dest_);
  dest_ = cups.cupsGetNamedDest(http_, nullptr, nullptr);
  if (!dest_) Fail(kErrDeviceFault);
  destination_ = dest_->name;
  int error =
      PrinterStateError(Option(dest_, "printer-state"), Option(dest_, "printer-is-accepting-jobs"),
                        Option(dest_, "printer-state-reasons"));
  if (error != 0) Fail(error);
  ready_ = true;
}

void SpoolerDevices::StartJob() {
  const CupsLibrary& cups = Cups();
  job_ = CreateJob(http_, destination_, title_, dest_);
  if (job_ == 0) Fail(kErrDeviceFault);
  const char* format = format_ == DocumentFormat::kPdf        ? CUPS_FORMAT_PDF
                       : format_ == DocumentFormat::kUtf8Text ? "text/plain;charset=utf-8"
                                                              : CUPS_FORMAT_TEXT;
  if (cups.cupsStartDocument(http_, destination_.c_str(), job_, kDocumentName, format, 1) !=
      HTTP_STATUS_CONTINUE) {
    CancelJob();
    Drop();
    Fail(kErrDeviceFault);
  }
}

void SpoolerDevices::CancelJob() {
  const CupsLibrary& cups = Cups();
  if (http_t* http = Connect()) {
    cups.cupsCancelJob2(http, destination_.c_str(), job_, 0);
    cups.httpClose(http);
  }
  job_ = 0;
}

void SpoolerDevices::Drop() {
  job_ = 0;
  if (http_) Cups().httpClose(http_);
  http_ = nullptr;
  if (dest_) Cups().cupsFreeDests(1, dest_);
  dest_ = nullptr;
  ready_ = false;
}

std::string SpoolerDevices::PrinterSetupProblem() {
  const CupsLoad& load = LoadCups();
  if (!load.library) return "the print library cannot be loaded (" + load.problem + ")";
  const CupsLibrary& cups = *load.library;
  http_t* http = Connect();
  if (!http) {
    return std::string("no print scheduler is running (none answers at ") + cups.cupsServer() +
           "); start one, or name one with CUPS_SERVER";
  }
  cups_dest_t* dest = cups.cupsGetNamedDest(http, nullptr, nullptr);
  cups.httpClose(http);
  if (dest) {
    cups.cupsFreeDests(1, dest);
    return "";
  }
  return "no default destination (lpstat -d names none); set one with lpoptions -d NAME "
         "(lpstat -p lists them), or name one with LPDEST";
}

void SpoolerDevices::Fail(int number) {
  ready_ = false;
  throw DeviceError(number, destination_.empty() ? "printer" : destination_);
}

}  // namespace devices
