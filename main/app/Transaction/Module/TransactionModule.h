#pragma once

class AppModule;

// The POS transactions app: its window and the alert pages' way to a POS device.
const AppModule& TransactionModule();
