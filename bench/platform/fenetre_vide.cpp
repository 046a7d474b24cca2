// L'étalon du démarrage : une fenêtre vide de Qt 6, de 800 x 600 pixels, qui
// s'arrête dès que sa première peinture est faite, comme le programme mesuré
// s'arrête dès que son écran d'accueil est peint.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class TfenetreVide : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (peinte_) return;
    peinte_ = true;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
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
  return QApplication::exec();
}
