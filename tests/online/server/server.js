// The game server of the online tests, on 127.0.0.1 and a free port, scripted line by line by the test. Two
// peers, each pinned by its own lock file: socket.io 4 with the engine.io 3 clients allowed (this folder), and
// socket.io 2 on its native engine.io 3 (socketio2/, chosen with --peer 2).
//   node server.js [--peer 4|2] [--tls CERT KEY] [--ping INTERVAL_MS TIMEOUT_MS] [--life SECONDS] [--port N]
//                  [--host 127.x.y.z] [--stall]
// With --stall the WebSocket upgrade is taken and then nothing is ever sent (no engine.io open packet).
// Prints "PORT <n>" once listening; then one line per thing the client did:
//   CONNECT, RECV <the raw socket.io packet as a JSON string>, CLOSE <reason>, REACH (a GET of the root).
// Reads one JSON command per line on stdin:
//   {"emit": name, "args": [...]}  an event to the latest client (args may be empty)
//   {"raw": text}                  a websocket frame exactly as given
//   {"binary": text}               the same text in a binary websocket frame
//   {"drop": true}                 closes the latest client's connection
//   {"mute": true}                 stops answering the client's pings
//   {"pings": true}                prints "PINGS <n>": the pings the latest client has sent
//   {"greet": {"emit": .., "args": [..]}}           sent to every client as it connects
//   {"reply": {"GetSave": {"emit": .., "args": [..]}}}  sent back when the client sends that event
//   {"exit": true}                 ends the server
// Besides the root it answers a few GETs for the web loader: /picture.png (a 2x3 PNG), /big (64 KiB of text),
// /gone (404 with a 1x1 PNG as its body) and /hang (never answered).
// It ends by itself when stdin closes or after --life seconds (20 unless told), so a test can never leave it.
"use strict";

const fs = require("fs");
const http = require("http");
const https = require("https");
const readline = require("readline");
const path = require("path");

const args = process.argv.slice(2);
let tls = null, pingInterval = 25000, pingTimeout = 5000, life = 20, port = 0, peer = "4", host = "127.0.0.1";
let stall = false;
for (let i = 0; i < args.length; i++) {
  if (args[i] === "--peer") { peer = args[i + 1]; i += 1; }
  else if (args[i] === "--host") { host = args[i + 1]; i += 1; }
  if (args[i] === "--tls") { tls = { cert: fs.readFileSync(args[i + 1]), key: fs.readFileSync(args[i + 2]) }; i += 2; }
  else if (args[i] === "--ping") { pingInterval = Number(args[i + 1]); pingTimeout = Number(args[i + 2]); i += 2; }
  else if (args[i] === "--life") { life = Number(args[i + 1]); i += 1; }
  else if (args[i] === "--port") { port = Number(args[i + 1]); i += 1; }
  else if (args[i] === "--stall") { stall = true; }
}

const out = (line) => process.stdout.write(line + "\n");
const root = (req, res) => {
  // The socket.io engine answers its own path; everything else is the reachability check.
  if (req.url.startsWith("/socket.io/")) return;
  const path = req.url.split("?")[0];
  const png = (w, h) => Buffer.concat([Buffer.from("89504e470d0a1a0a0000000d49484452", "hex"),
                                      Buffer.from([0, 0, 0, w, 0, 0, 0, h, 8, 6, 0, 0, 0])]);
  if (path === "/picture.png") { res.writeHead(200, { "Content-Type": "image/png" }); return res.end(png(2, 3)); }
  if (path === "/gone") { res.writeHead(404, { "Content-Type": "image/png" }); return res.end(png(1, 1)); }
  if (path === "/big") { res.writeHead(200, { "Content-Type": "text/plain" }); return res.end("x".repeat(65536)); }
  if (path === "/hang") return;
  out("REACH");
  res.writeHead(200, { "Content-Type": "text/plain" });
  res.end("VORK test server");
};
const server = tls ? https.createServer(tls, root) : http.createServer(root);
const options = { transports: ["websocket"], pingInterval, pingTimeout, maxHttpBufferSize: 1e8 };
const io = peer === "2" ? require(path.join(__dirname, "socketio2/node_modules/socket.io"))(server, options)
                        : new (require("socket.io").Server)(server, { ...options, allowEIO3: true });

if (stall) {
  server.removeAllListeners("upgrade");
  server.on("upgrade", (req, socket) => {
    const accept = require("crypto").createHash("sha1")
      .update(req.headers["sec-websocket-key"] + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11").digest("base64");
    socket.write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" +
                 "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
    socket.on("error", () => {});
    out("CONNECT");
  });
}

let latest = null, muted = false, greet = null, pings = 0;
const replies = {};
const run = (socket, cmd) => socket.emit(cmd.emit, ...(cmd.args || []));
io.on("connection", (socket) => {
  latest = socket;
  const conn = socket.conn;
  const send = conn.sendPacket.bind(conn);
  conn.sendPacket = (type, ...rest) => { if (!(muted && type === "pong")) send(type, ...rest); };
  pings = 0;
  conn.on("packet", (p) => {
    if (p.type === "message") out("RECV " + JSON.stringify(p.data));
    if (p.type === "ping") pings++;
  });
  socket.on("disconnect", (reason) => out("CLOSE " + reason));
  // A middleware sees every event in both generations (socket.io 2 has no onAny).
  socket.use((packet, next) => { if (replies[packet[0]]) run(socket, replies[packet[0]]); next(); });
  out("CONNECT");
  if (greet) run(socket, greet);
});

const quit = () => { io.close(); process.exit(0); };
readline.createInterface({ input: process.stdin }).on("line", (line) => {
  if (!line.trim()) return;
  const cmd = JSON.parse(line);
  if (cmd.exit) quit();
  if (cmd.mute) muted = true;
  if (cmd.greet) greet = cmd.greet;
  if (cmd.reply) Object.assign(replies, cmd.reply);
  if (cmd.greet || cmd.reply) { out("OK"); return; }
  if (cmd.pings) { out("PINGS " + pings); return; }
  if (!latest) { out("NOCLIENT"); return; }
  if (cmd.emit !== undefined) latest.emit(cmd.emit, ...(cmd.args || []));
  if (cmd.raw !== undefined) latest.conn.transport.socket.send(cmd.raw);
  if (cmd.binary !== undefined) latest.conn.transport.socket.send(Buffer.from(cmd.binary), { binary: true });
  if (cmd.drop) latest.conn.close();
}).on("close", quit);
setTimeout(quit, life * 1000).unref();

// Only a loopback address: the tests' traffic never leaves the machine.
if (!/^127\.\d+\.\d+\.\d+$/.test(host)) { out("NOT LOOPBACK " + host); process.exit(2); }
server.listen(port, host, () => out("PORT " + server.address().port));
