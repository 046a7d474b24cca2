// L'application graphique et sa boucle des messages.
#include "platform/application.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>

namespace {
QApplication* application = nullptr;
}

Tapplication::Tapplication(int& argc, char** argv) {
  if (!application) {
    // Qt keeps the reference to argc and the argv pointer, so both must outlive the application.
    application = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::setStyle("Fusion");
  }
}

Tapplication::~Tapplication() {
  delete application;
  application = nullptr;
}

int Tapplication::Executer() { return application ? QApplication::exec() : 1; }

void Tapplication::Terminer(int code) {
  if (application) QCoreApplication::exit(code);
}

void Tapplication::ArreterProcessus(int code) {
  // _Exit runs no destructors or atexit handlers and need not flush the C streams, so pending
  // output is written first.
  std::fflush(nullptr);
  std::_Exit(code);
}

void Tapplication::TraiterMessages() {
  // Handles what is already queued, then returns, unlike Executer, which blocks.
  if (application) QCoreApplication::processEvents();
}

bool Tapplication::Existe() { return application != nullptr; }
