#pragma once

class AppModule;

// The I/O module app: its window and the alert pages' way to a module's events.
const AppModule& IOModuleModule();
