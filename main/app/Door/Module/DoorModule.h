#pragma once

class AppModule;

// The door app: its window and the players of door log rows.
const AppModule& DoorModule();
