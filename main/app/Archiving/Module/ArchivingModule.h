#pragma once

class AppModule;

// The archiving app: its window and the timeline of an archive task.
const AppModule& ArchivingModule();
