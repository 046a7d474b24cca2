// Le programme : l'application, la fenêtre principale, la boucle des messages.
#include "main_window/fenetre_principale.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  Tapplication application(argc, argv);
  return ExecuterProgramme(/*defaireALaFin=*/false);
}
