#pragma once

class AppModule;

// The user app: its window.
const AppModule& UserModule();
