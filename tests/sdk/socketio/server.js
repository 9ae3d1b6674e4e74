// A session server for the socket client's tests: listens on a loopback port (printed on the first
// line), answers the client's messages, and can drop the connection to test reconnection.
const http = require("http");
const { Server } = require("socket.io");

const httpServer = http.createServer();
const io = new Server(httpServer, { transports: ["polling"], pingInterval: 300, pingTimeout: 400 });

io.on("connection", (socket) => {
  const session = socket.handshake.query.session || "";
  socket.emit("connected_info", { id: socket.id, sessionQuery: session });
  socket.on("init_session", (message) => {
    socket.emit("init_session", {
      accessToken: "token-" + (message.launchCount || 0),
      userInfo: { id: "user-1", rank: 3, country: "NZ", properties: { level: "7" } },
    });
  });
  socket.on("game_session", (message) => {
    socket.emit("game_session", { id: "gs-" + Math.round(message.sessionTime || 0) });
  });
  socket.on("leader_board", (message) => {
    socket.emit("leader_board", { leaderBoardId: message.leaderBoardId, userInfos: [{ id: "a", rank: 1 }] });
  });
  socket.on("log", (message) => socket.emit("log_seen", message));
  socket.on("drop_me", () => socket.conn.close());
});

httpServer.listen(0, "127.0.0.1", () => {
  console.log(httpServer.address().port);
});
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
