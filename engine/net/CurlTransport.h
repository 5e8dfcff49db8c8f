#pragma once
// HTTP over libcurl's multi interface, polled once per frame from an engine frame hook on the main
// thread: no worker threads. Several exchanges may be in flight; each completes in the frame in
// which curl reports it done (with waitForReply, in the frame after it was sent). Cookies that
// servers set are kept for the transport's life (the run) and sent back per host, as a browser does.
//
// A request never reaches a server twice: curl sends a request again by itself when a connection
// it used before dies before the reply, and the transport refuses that second sending; the
// exchange then ends delivered with no status ("the connection closed before the reply"), as when
// a server takes a request and closes. By default every exchange has a connection of its own,
// closed after it. With keptConnectionMilliseconds the exchanges to one host go one at a time, in
// the order sent, over one connection kept between them; one sent after the connection stood idle
// that long gets a new connection (a server closes an idle one after its own time).
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace engine {
class Engine;
}

namespace engine::net {

struct CurlOptions {
  // How long one frame may wait for socket activity while exchanges are in flight. 0: never
  // waits. A simulated frame loop that outruns the network sets a bound here, so a reply arrives
  // within a known number of frames.
  int frameWaitMilliseconds = 0;
  // Whether a frame with exchanges in flight blocks until every one of them completes (its reply,
  // or its own connect or low-speed time-out), and then runs their completions in the order they
  // were sent. Off: a frame never waits (a real-time frame loop). A simulated frame loop that
  // outruns the network turns it on, so every reply arrives in the frame after its request, in
  // the same frame and order however fast the machine answers, and no frame waits for anything
  // but a reply.
  bool waitForReply = false;
  // 0: every exchange on a connection of its own. Above 0: one connection to each host, kept and
  // used again by an exchange sent within this many milliseconds of the last one's end (set it
  // below the server's keep-alive time).
  int keptConnectionMilliseconds = 0;
};

class CurlTransport : public HttpTransport {
 public:
  explicit CurlTransport(CurlOptions options = {});
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Send(HttpRequest request, HttpCallback done) override;
  std::size_t InFlight() const override;

  void SetFrameWait(int milliseconds);
  void SetWaitForReply(bool wait);
  // Closes the kept connections (a connection in use stays until its exchange ends).
  void CloseIdleConnections();
  // Every cookie held, one line each in curl's Netscape form (host, path, name, value, ...).
  std::vector<std::string> Cookies() const;
  // Runs one poll (the frame hook does this each frame).
  void Poll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
