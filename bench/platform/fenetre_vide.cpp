// L'étalon du démarrage : une fenêtre vide de Qt 6, de 800 x 600 pixels, qui
// note l'instant où sa première peinture est achevée et montrée, puis s'arrête,
// comme le programme mesuré le fait de son écran d'accueil.
#include <QApplication>
#include <QWidget>

#include "commun/premiere_image.h"

namespace {

class TfenetreVide : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (peinte_) return;
    peinte_ = true;
    // Au tour suivant de la boucle : la peinture achevée et montrée.
    QMetaObject::invokeMethod(this, NoterPremiereImageEtArreter, Qt::QueuedConnection);
  }

 private:
  bool peinte_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TfenetreVide fenetre;
  fenetre.setGeometry(0, 0, 800, 600);
  fenetre.show();
  QApplication::exec();
  return 1;  // jamais atteint : la première image arrête le processus
}
