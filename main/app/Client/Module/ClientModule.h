#pragma once

class AppModule;

// The connected clients app: its window.
const AppModule& ClientModule();
