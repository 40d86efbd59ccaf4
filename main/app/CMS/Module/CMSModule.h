#pragma once

class AppModule;

// The central management app: its window and the recording servers' apps its strip opens.
const AppModule& CMSModule();
