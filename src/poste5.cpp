// Le programme : l'application, la fenêtre principale, la boucle des messages.
#include "plateforme/application.h"
#include "fenetre_principale.h"

int main(int argc, char** argv) {
  Tapplication application(argc, argv);
  return ExecuterProgramme();
}
